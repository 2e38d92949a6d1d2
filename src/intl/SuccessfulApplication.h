#pragma once

#include "Sys_InternationalApply.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class OrderCompletionHeaderView;
namespace platform {
class ImageView;
}
namespace ui {
class Button;
}

// 申请成功: the outcome of a submitted application and its summary, loaded
// back from the service; it leads to the detail, the form, the home page or
// the application list.
class SuccessfulApplication : public NoNavViewController,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit SuccessfulApplication(QObject *parent = nullptr);

    // "0" makes a failure page that asks for nothing.
    QString type;
    // The application's identifier.
    QString order;

    const QList<Sys_InternationalApply> &applyArr() const { return m_applyArr; }
    const QStringList &passArr() const { return m_passArr; }
    QPointer<platform::TableView> mainTableView;
    QPointer<OrderCompletionHeaderView> tableHeaderView;
    QPointer<platform::ImageView> backImage;

    int numberOfRowsInSection(platform::TableView *, int) override { return int(m_applyArr.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 5; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 5; }
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void httpRequest();
    // 返回首页, 继续申请, 订单列表.
    void leftpop();
    void rightpushViewController();
    void btnClick();
    void layout();
    void noData();

    QList<Sys_InternationalApply> m_applyArr;
    QStringList m_passArr;
    QPointer<ui::Button> m_listButton;
};
