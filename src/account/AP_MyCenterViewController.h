#pragma once

#include "platform/TableView.h"
#include "ui/ViewController.h"

#include <QPointer>
#include <QStringList>

#include <functional>

namespace platform {
class ViewController;
}

// The root of the "我的" tab: the user's own pages and the logout.
class AP_MyCenterViewController : public ViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_MyCenterViewController(QObject *parent = nullptr);

    QPointer<platform::TableView> tableView;

    // The logout button's action: asks first.
    void cancellAct();
    // Signs out on the service, then a new login page takes the window.
    void cancellation();

    int numberOfRowsInSection(platform::TableView *, int) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    struct Layout
    {
        QRect table, footer, footerLine, logoutButton;
        qreal rowHeight = 0;
    };
    static Layout layout(int W, int H);

    QWidget *makeFooter(const Layout &frames);

    QStringList m_icons;
    QStringList m_titles;
    QList<std::function<platform::ViewController *()>> m_pages;
    qreal m_rowHeight = 0;
};
