#pragma once

#include "platform/TableView.h"

#include <QObject>
#include <QPointer>

class HotelFillInSetup;
namespace booking {
class FormCells;
}

// The hotel fill-in page's grouped table of the order form: the rows drawn
// by the form's drawer and the room count as the page's own, the guarantee
// notice over the rooms, the guests' header and the approval header, every
// height. What is typed goes into the form; a tap, the room stepper and the
// guests' add button are told to the page.
class HotelFillInTable : public QObject, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT
public:
    // The table under the page's header; agreement: the agreement page's phone row.
    HotelFillInTable(HotelFillInSetup *setup, bool agreement, QWidget *page);

    platform::TableView *view() const { return m_view; }
    // Drawn again, unless it is not shown yet.
    void reload();

    int numberOfSections(platform::TableView *tableView) override;
    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *tableView, int section) override;
    QWidget *viewForHeaderInSection(platform::TableView *tableView, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int) override { return 5; }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    void didSelectRow(const platform::IndexPath &indexPath);
    // The room stepper's new count.
    void roomBlock(const QString &count);
    // The guests' header's add button.
    void addUserName();

private:
    platform::TableViewCell *roomsCell(platform::TableView *tableView, const QString &rooms);

    HotelFillInSetup *m_setup;
    booking::FormCells *m_cells;
    QPointer<platform::TableView> m_view;
};
