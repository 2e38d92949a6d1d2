#include "PlatformFixture.h"

#include <QPushButton>
#include <QTest>

using namespace platform;
using namespace platform::testing;

namespace {

class AlertTest : public PlatformTest
{
};

TEST_F(AlertTest, ShowsOverTheKeyWindow)
{
    Alert *alert = Alert::show(QStringLiteral("温馨提示"), QStringLiteral("网络异常"), {QStringLiteral("确定")});

    EXPECT_EQ(alert->title(), QStringLiteral("温馨提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("网络异常"));
    EXPECT_EQ(alert->buttons(), QStringList{QStringLiteral("确定")});
    EXPECT_FALSE(alert->isSheet());
    EXPECT_EQ(alert->parentWidget(), window->overlayLayer());
    EXPECT_EQ(alert->geometry(), window->rect());
    EXPECT_TRUE(alert->button(0)->isVisible());
    EXPECT_EQ(Alert::last(), alert);
}

TEST_F(AlertTest, WithoutButtonsOffersOk)
{
    EXPECT_EQ(Alert::show(QStringLiteral("敬请期待"), {}, {})->buttons(), QStringList{QStringLiteral("确定")});
}

TEST_F(AlertTest, TapClosesThenReportsTheIndex)
{
    int pressed = -1;
    bool closedBeforeReport = false;
    QPointer<Alert> alert = Alert::show({}, QStringLiteral("确认退出?"), {QStringLiteral("取消"), QStringLiteral("确定")},
                                        [&](int index) {
                                            pressed = index;
                                            closedBeforeReport = Alert::visible().isEmpty();
                                        });

    QTest::mouseClick(alert->button(1), Qt::LeftButton);
    runDeferred();

    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(closedBeforeReport);
    EXPECT_TRUE(alert.isNull());
    EXPECT_FALSE(window->overlayLayer()->isVisible());
}

TEST_F(AlertTest, IgnoresMissingButtonsAndRepeatedPresses)
{
    QList<int> reported;
    Alert *alert = Alert::show({}, QStringLiteral("已提交"), {}, [&](int index) { reported.append(index); });

    alert->press(-1);
    alert->press(1);
    EXPECT_EQ(Alert::last(), alert);
    alert->press(0);
    alert->press(0);

    EXPECT_EQ(reported, QList<int>{0});
}

TEST_F(AlertTest, ObserverSeesEveryAlert)
{
    QList<Alert *> seen;
    Alert::setObserver([&](Alert *alert) { seen.append(alert); });

    Alert *first = Alert::show({}, QStringLiteral("一"), {});
    Alert *second = Alert::showSheet({}, {QStringLiteral("拍照")}, QStringLiteral("取消"));

    EXPECT_EQ(seen, QList<Alert *>({first, second}));
}

TEST_F(AlertTest, LaterAlertStacksAboveEarlier)
{
    Alert *first = Alert::show({}, QStringLiteral("一"), {});
    Alert *second = Alert::show({}, QStringLiteral("二"), {});
    const QPoint centre = window->rect().center();

    QWidget *hit = window->overlayLayer()->childAt(centre);
    EXPECT_TRUE(hit == second || second->isAncestorOf(hit));
    EXPECT_EQ(Alert::last(), second);

    second->press(0);
    EXPECT_EQ(Alert::last(), first);
}

TEST_F(AlertTest, SheetPutsCancelLast)
{
    int pressed = -1;
    Alert *sheet = Alert::showSheet(QStringLiteral("选择证件"), {QStringLiteral("身份证"), QStringLiteral("护照")},
                                    QStringLiteral("取消"), [&](int index) { pressed = index; });

    EXPECT_TRUE(sheet->isSheet());
    EXPECT_EQ(sheet->buttons(), QStringList({"身份证", "护照", "取消"}));
    EXPECT_EQ(sheet->cancelIndex(), 2);
    EXPECT_GT(sheet->button(2)->mapTo(sheet, QPoint(0, 0)).y(), sheet->button(1)->mapTo(sheet, QPoint(0, 0)).y());

    QTest::mouseClick(sheet->button(2), Qt::LeftButton);
    EXPECT_EQ(pressed, 2);
}

TEST_F(AlertTest, SheetWithoutCancelHasNoCancelIndex)
{
    EXPECT_EQ(Alert::showSheet({}, {QStringLiteral("拨打电话")}, {})->cancelIndex(), -1);
}

TEST_F(AlertTest, DismissAllClosesWithoutReporting)
{
    bool reported = false;
    Alert::show({}, QStringLiteral("一"), {}, [&](int) { reported = true; });
    Alert::showSheet({}, {QStringLiteral("二")}, QStringLiteral("取消"), [&](int) { reported = true; });

    Alert::dismissAll();

    EXPECT_TRUE(Alert::visible().isEmpty());
    EXPECT_FALSE(reported);
}

TEST(AlertWithoutWindowTest, StandsAloneAtScreenSize)
{
    ASSERT_EQ(Window::keyWindow(), nullptr);
    Screen::setSize(Screen::DefaultWidth, Screen::DefaultHeight);
    int pressed = -1;

    Alert *alert = Alert::show({}, QStringLiteral("网络异常"), {}, [&](int index) { pressed = index; });

    EXPECT_TRUE(alert->isWindow());
    EXPECT_EQ(alert->size(), Screen::bounds().size());
    alert->press(0);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(Alert::last(), nullptr);
    runDeferred();
}

} // namespace
