#pragma once

#include "NoNavViewController.h"
#include "WholeList.h"

#include "platform/TableView.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

namespace ui {
class Button;
}

// The list screen of a list the service keeps whole: one group per element,
// its first row holding the element's delete button, a tap on any row opens
// the edit screen, the button at the bottom the add screen. The list loads
// each time the screen shows and is dropped when it leaves.
class WholeListViewController : public NoNavViewController,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate
{
    Q_OBJECT
public:
    struct Row
    {
        QString title;
        QString icon;
    };
    struct Look
    {
        QString title;
        QString addTitle;
        QString emptyMessage;
        QList<Row> rows; // below the delete row
        bool scrolls = false;
    };

    QPointer<platform::TableView> tableView;
    QPointer<ui::Button> addButton;

    // Whether the screen's copy of the list has loaded since it last showed.
    bool isListLoaded() { return wholeList().isLoaded(); }
    // Loads the list, then redraws or says why there is nothing to show.
    void loadList();
    // Sends the list without the element at index; it leaves the screen once the service took that.
    void deleteAt(int index);
    void openAddPage();

    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override;
    qreal heightForFooterInSection(platform::TableView *, int) override;
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;
    void willDisplayCell(platform::TableView *table, platform::TableViewCell *cell,
                         const platform::IndexPath &indexPath) override;

protected:
    WholeListViewController(Look look, QObject *parent);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    virtual ui::WholeListCore &wholeList() = 0;
    virtual void loadRecords(ui::WholeListCore::Done done) = 0;
    virtual int recordCount() const = 0;
    // The text of form row `row` for element `index`.
    virtual QString rowText(int index, int row) const = 0;
    virtual void saveWithout(int index, ui::WholeListCore::Done done) = 0;
    virtual platform::ViewController *makeAddPage() = 0;
    virtual platform::ViewController *makeEditPage(int index) = 0;

private:
    struct Layout
    {
        QRect table, addButton;
        qreal footerHeight = 0;
        QSize deleteButton;
    };
    static Layout layout(int W, int H);

    QWidget *deleteButton(int index);

    Look m_look;
    Layout m_frames;
};
