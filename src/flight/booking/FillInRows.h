#pragma once

#include "platform/IndexPath.h"

#include <QString>

class FillInActions;
class FillInSetup;
class QObject;
class QWidget;
namespace booking {
class FormCells;
}
namespace platform {
class TableView;
class TableViewCell;
} // namespace platform

// How the fill-in page's table draws its order form: the shared rows by the
// form's drawer, the legs and the travellers' insurance as the page's own,
// the row, header and footer heights and the section headers. Taps and
// typing go to the actions.
class FillInRows
{
public:
    // page: the context of what the rows' views tell.
    FillInRows(FillInSetup *setup, FillInActions *actions, QObject *page);

    platform::TableViewCell *cell(platform::TableView *tableView, const platform::IndexPath &indexPath);
    qreal rowHeight(const platform::IndexPath &indexPath) const;
    qreal headerHeight(int section) const;
    qreal footerHeight(int section) const;
    QWidget *headerView(int section) const;

    // The outbound and return flights as the traveller rows name them: airline and flight number.
    QString goString() const;
    QString toString() const;
    // The title of an insurance button: "%@  %@份X30元▼".
    static QString insuranceTitle(const QString &flight, const QString &copies);

private:
    platform::TableViewCell *legCell(platform::TableView *tableView, int row);
    platform::TableViewCell *keyCustomerCell(platform::TableView *tableView, int row);
    platform::TableViewCell *travellerCell(platform::TableView *tableView, const platform::IndexPath &indexPath);
    bool keyCustomerRows() const;

    FillInSetup *m_setup;
    FillInActions *m_actions;
    booking::FormCells *m_cells;
};
