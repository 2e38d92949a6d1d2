#pragma once

#include "HomeContent.h"
#include "HomeMessages.h"
#include "HomePolls.h"
#include "net/DataBase.h"
#include "platform/CarouselView.h"
#include "platform/TabBarItem.h"
#include "platform/TableView.h"
#include "platform/Timer.h"
#include "ui/ViewController.h"

#include <QColor>
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>

class AP_OfferingHelpViewController;
class btnView;
class QWidget;

// The root of the home tab: the company's logo and title, the banners, the
// six product tiles and the order messages, fed by the home polls (the
// order events and the validity of the sign-in) that run from the first
// appearance of the page until the sign-in is lost or the page goes.
class AP_HomePageViewController : public ViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_HomePageViewController(QObject *parent = nullptr);
    ~AP_HomePageViewController() override;

    static QString titleFor(const QString &customerNumber) { return HomeContent::titleFor(customerNumber); }
    static QUrl logoUrl(const QString &customerNumber) { return HomeContent::logoUrl(customerNumber); }
    static QList<QUrl> bannerUrls() { return HomeContent::bannerUrls(); }
    static QVariantMap todayFilter(const QDate &today) { return HomeContent::todayFilter(today); }

    // Tiles and tabs.
    void act(btnView *sender);
    void PopupWindow();
    void seletedIndex();

    // Polls: start (or restart) the timers, run one poll, stop both for good.
    void runLoopTimer();
    void readOnlineStatus();
    void runAct();
    void runOnlineRequest();
    // A logout calls it as the loss of the sign-in does.
    void stopPolls();

    QString numberStr() const { return m_numberStr; }
    QStringList homeImage() const { return m_homeImage; }
    QStringList homeLabel() const { return m_homeLabel; }
    QList<QUrl> phoneImage() const { return m_phoneImage; }
    QList<QPixmap> scroollerImage() const;
    platform::CarouselView *cycleScrollView() const { return m_cycleScrollView; }
    QWidget *massageHeaderView() const { return m_massageHeaderView; }
    platform::TableView *massageTabView() const { return m_massageTabView; }
    QList<btnView *> tiles() const { return m_tiles; }
    platform::Timer *RunTimer() const { return m_polls->RunTimer(); }
    platform::Timer *readOnlineStatusTimer() const { return m_polls->readOnlineStatusTimer(); }
    QString CheckCountStr() const { return m_polls->CheckCountStr(); }
    QString ticketCountStr() const { return m_polls->ticketCountStr(); }
    QString sign_Pay_CountStr() const { return m_polls->sign_Pay_CountStr(); }
    QStringList orderArr() const { return m_polls->orderArr(); }
    QStringList pushOrderArr() const { return m_polls->pushOrderArr(); }
    QStringList pushSignPayOrderArr() const { return m_polls->pushSignPayOrderArr(); }
    QStringList pushTickOrderArr() const { return m_polls->pushTickOrderArr(); }
    QList<HomeMessages::Message> massageArr() const { return m_massageArr; }

    // The message list.
    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return 35; }
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 0; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 0; }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    void titleView();
    void ScroollImage();
    void CollectView();
    void buildMessageList();

    // Where everything goes on a screen of W × H points.
    struct Frames
    {
        QRect header;
        QRect carousel;
        QRect tileArea;
        std::array<QRect, 6> tiles;
        QRect table;
    };
    static Frames layout(int W, int H);
    void keepTabItems();
    void dropShadowWithOffset(const QPointF &offset, qreal radius, const QColor &color, qreal opacity);

    void pushFromHome(platform::ViewController *page);
    void openMessage(const QString &text);
    void showTrips();
    AP_OfferingHelpViewController *ordersPage();
    void askOrdersTab(int segment);

    void refreshMessages();
    void showSignInLost();

    QString m_numberStr;
    DataBase m_base;
    QStringList m_homeImage;
    QStringList m_homeLabel;
    QList<QUrl> m_phoneImage;
    std::array<QPixmap, 3> m_banners; // by address; null until it arrives
    QPointer<QWidget> m_massageHeaderView;
    QPointer<platform::CarouselView> m_cycleScrollView;
    QPointer<QWidget> m_bakView;
    QList<btnView *> m_tiles;
    QPointer<platform::TableView> m_massageTabView;
    QPointer<platform::TabBarItem> m_ApproItem;
    QPointer<platform::TabBarItem> m_orderItem;

    HomePolls *m_polls;
    QList<HomeMessages::Message> m_massageArr;
};
