/*
 * Declares a menu page that acts as data source and delegate of its own table. The menu has two
 * fixed sections, and its rows pair a title and an icon with a function that returns a page.
 */
#pragma once

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QStringList>

#include <functional>

// "帮助": the menu of the help and information pages.
class HelpViewController : public NoNavViewController,
                           public platform::TableViewDataSource,
                           public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit HelpViewController(QObject *parent = nullptr);

    // Becomes null by itself once the table is destroyed.
    QPointer<platform::TableView> helpTabelView;

    int numberOfSections(platform::TableView *) override { return 2; }
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 0.1; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 5; }
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    struct Row
    {
        QString title;
        QString icon;
        // Holding a function lets a row exist before its page does. Calling it while unset throws
        // std::bad_function_call.
        std::function<platform::ViewController *()> page;
    };
    struct Layout
    {
        QRect table;
        qreal rowHeight = 0;
        QMargins separatorInset;
    };
    // Static, so the frames can depend on W and H but not on the page's state.
    static Layout layout(int W, int H);
    const Row *row(const platform::IndexPath &indexPath) const;

    // The array size must agree with numberOfSections.
    QList<Row> m_sections[2];
    qreal m_rowHeight = 0;
};
