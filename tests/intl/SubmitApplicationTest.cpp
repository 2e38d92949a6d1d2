/*
 * Drives the application form on screen against a fake service, through the pages it opens for
 * travellers, dates, cabin and itinerary, and compares what is shown with what is posted. The
 * fixture fixes the clock and the user before a page exists, and open() queues the user reply
 * before showing the form, because the form loads it on its own. Widgets are found by their
 * accessible names, so renaming one breaks the tests along with the screen reader's text. After a
 * pushed page is saved, the tests wait until the form is on top again before reading its data.
 */
#include "intl/SubmitApplication.h"
#include "intl/AddUserViewController.h"
#include "intl/CurrentUserInformation.h"
#include "intl/EditUserInformation.h"
#include "intl/IntTicketHeaderView.h"
#include "intl/IntTicketViewController.h"
#include "intl/StaffCell.h"
#include "intl/StaffHeader.h"
#include "intl/SuccessfulApplication.h"
#include "intl/SwapCitiesButton.h"

#include "support/PageTabs.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include "pickers/CalendarHomeViewController.h"
#include "platform/BarButtonItem.h"
#include "platform/Clock.h"
#include "platform/ElidingLabel.h"
#include "platform/NavigationItem.h"
#include "platform/TextField.h"
#include "platform/TextView.h"
#include "travellers/LookUpViewController.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/Button.h"
#include "ui/DateWheel.h"
#include "ui/PopTableView.h"
#include "ui/paymentView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QJsonArray>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

namespace {

// One entry of Sys_User_NO. The expiry carries a time part, as the service's dates in these
// replies do.
QJsonObject document(const QString &type, const QString &number, const QString &name = "CHEN SIYUAN")
{
    return {{"USER_ID", "U-1"},
            {"USERNO_TYPE", type},
            {"USERNO_NO", number},
            {"USERNO_NAME", name},
            {"USERNO_HASTIME", "2030-05-11 00:00:00"}};
}

// The order of the documents matters, because the form looks at the first one only. The password
// is included so that a test can show it is not kept.
QJsonObject userReply(const QJsonArray &documents)
{
    return FakeService::reply({{"Sys_User",
                                QJsonObject{{"USER_SEX", "1"},
                                            {"USER_NO", "0007"},
                                            {"USER_EMAIL", "chen@example.com"},
                                            {"USER_PHONE", "13800138000"},
                                            {"UC_COUNTRY", "中国"},
                                            {"UC_BIRTHDAY", "1988-05-12 00:00:00"},
                                            {"USER_PASSWORD", "never-kept"}}},
                               {"Sys_User_NO", documents},
                               {"Sys_Org", QJsonObject{{"O_NAME", "市场部"}, {"O_ID", "ORG-3"}}}});
}

// A failed look-up arrives here as null and becomes a test failure instead of a crash. The ASSERT
// leaves only this helper, so the calling test carries on.
void typeText(QWidget *field, const QString &text)
{
    ASSERT_NE(field, nullptr);
    testing_support::type(field, text);
}

// Hidden fields are skipped, so a match is one the user could type into. Returns null when there
// is none.
platform::TextField *fieldReadAs(QWidget *root, const QString &name)
{
    for (auto *field : root->findChildren<platform::TextField *>())
        if (field->isVisible() && testing_support::accessibleText(field) == name)
            return field;
    return nullptr;
}

class SubmitApplicationTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The clock is fixed before any page is built, since the form takes its today from it; the
        // expected days and words below all count from 10 March 2027.
        platform::Clock::setFixedNow(QDateTime(QDate(2027, 3, 10), QTime(9, 0)));
        signIn("U-1");
        // What the submitted page and the list load after the form.
        service().setDefault("InternationalApp", "Get_Order_Detail", FakeService::reply({}));
        service().setDefault("InternationalApp", "Get_Order_DataList", FakeService::reply({{"Record_Count", 0}}));
    }
    void TearDown() override
    {
        // The fixed time is global state and would otherwise reach the tests that run afterwards.
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    // Returns once the user reply has been handled, so the form is filled when the caller gets it.
    // It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    SubmitApplication *open(const QJsonObject &user)
    {
        service().queue("App", "Get_User", user);
        SubmitApplication *page = nullptr;
        EXPECT_TRUE(waitForReplies("Get_User", [&] { page = show(new SubmitApplication); }));
        return page;
    }
    // The traveller rows in list order. Cells with a negative index stand for no traveller and are
    // left out, and the rest are sorted because findChildren does not promise the order of the
    // rows. Call it again after the list changes instead of keeping an old result.
    static QList<StaffCell *> cells(SubmitApplication *page)
    {
        QList<StaffCell *> out;
        for (StaffCell *cell : page->view()->findChildren<StaffCell *>())
            if (cell->currentInteger() >= 0)
                out << cell;
        std::sort(out.begin(), out.end(),
                  [](StaffCell *a, StaffCell *b) { return a->currentInteger() < b->currentInteger(); });
        return out;
    }
    // The day or city a button of the route shows, as a screen reader hears it after the button's name.
    static QString dayShown(SubmitApplication *page, const QString &button)
    {
        QWidget *shown = testing_support::widgetReadAs(page->view(), button);
        // A missing button gives an empty text, so the caller's comparison fails without
        // dereferencing null.
        return shown ? testing_support::accessibleText(shown, QAccessible::Description) : QString();
    }
    // Opens the calendar by the date button and picks the day.
    void pickDay(SubmitApplication *page, const QString &button, const QDate &date)
    {
        ASSERT_TRUE(testing_support::tapNamed(page->view(), button));
        auto *calendar = waitForTop<CalendarHomeViewController>();
        ASSERT_NE(calendar, nullptr);
        for (int s = 0; s < calendar->calendarMonth.size(); ++s)
            for (int i = 0; i < calendar->calendarMonth[s].size(); ++i)
                if (calendar->calendarMonth[s][i]->style != DayStyleEmpty
                    && calendar->calendarMonth[s][i]->date() == date) {
                    calendar->didSelectItemAtIndexPath(calendar->collectionView(), {s, i});
                    ASSERT_TRUE(testing_support::waitUntil([&] { return topPage() == page; }));
                    return;
                }
        // Reached only when no month shown by the calendar contains the date.
        FAIL() << "no such day";
    }
    static bool submit(SubmitApplication *page) { return testing_support::tapNamed(page->view(), "提 交 申 请"); }
    // The cabin pop-up, and the row of that cabin in it.
    void chooseCabin(SubmitApplication *page, const QString &cabin)
    {
        ASSERT_TRUE(testing_support::tapNamed(page->view(), "舱位"));
        // The pop-up is searched for from the window, not from the form's own view. Its row is
        // taken from the pop-up's data, so the tests do not depend on the order of the cabins.
        auto *cabins = window->findChild<PopTableView *>();
        ASSERT_NE(cabins, nullptr);
        ASSERT_TRUE(testing_support::tapRow(cabins->dataTableView(), {0, int(cabins->dataSource().indexOf(cabin))}));
    }
    // Writes the itinerary on its page and saves it; an empty text clears the page's text.
    void writeItinerary(SubmitApplication *page, const QString &text)
    {
        ASSERT_TRUE(testing_support::tapNamed(page->view(), "复杂行程"));
        auto *editor = waitForTop<AP_TextEditingTwo>();
        ASSERT_NE(editor, nullptr);
        editor->textView()->setFocus();
        // Whatever the editor holds is removed first, so that the saved text is exactly the one
        // given, including an empty one.
        editor->textView()->clear();
        typeText(editor->textView(), text);
        ASSERT_TRUE(testing_support::tapRightBarButton(editor));
        ASSERT_EQ(waitForTop<SubmitApplication>(), page);
    }
    // One day of the editor's date wheel.
    static void pickWheelDay(EditUserInformation *editor, int row, const QDate &day)
    {
        ASSERT_TRUE(testing_support::tapRow(editor->mainTableView, {0, row}));
        ASSERT_TRUE(editor->beiShanView);
        editor->beiShanView->findChild<ui::DateWheel *>()->setDate(day);
        ASSERT_TRUE(testing_support::tapNamed(editor->beiShanView, "确定"));
    }
    // Taps the row to open its pop-up and then picks the entry by its text, so only the row number
    // is fixed in the callers.
    static void chooseInEditor(EditUserInformation *editor, int row, const QString &choice)
    {
        ASSERT_TRUE(testing_support::tapRow(editor->mainTableView, {0, row}));
        ASSERT_TRUE(editor->popView);
        ASSERT_TRUE(testing_support::tapRow(editor->popView->dataTableView(),
                                            {0, int(editor->popView->dataSource().indexOf(choice))}));
    }
    // A traveller typed by hand on the add editor.
    void addByHand(SubmitApplication *page, const QString &name, const QString &passport = {})
    {
        ASSERT_TRUE(testing_support::tapNamed(page->view(), "添加乘机人"));
        auto *adder = waitForTop<AddUserViewController>();
        ASSERT_NE(adder, nullptr);
        testing_support::type(fieldReadAs(adder->mainTableView, "姓名"), name);
        if (!passport.isEmpty()) {
            chooseInEditor(adder, 1, "护照");
            testing_support::type(fieldReadAs(adder->mainTableView, "证件编号"), passport);
        }
        ASSERT_TRUE(testing_support::tapRightBarButton(adder));
        ASSERT_EQ(waitForTop<SubmitApplication>(), page);
    }
    // Queues an accepted reply, submits and returns the parameters that were sent. If nothing was
    // sent it returns an empty object, so the callers fail on the values they compare. Acceptance
    // opens the success page, so the form is no longer on top afterwards.
    QJsonObject submitAndTakeBody(SubmitApplication *page)
    {
        service().queue("InternationalApp", "Add_Order_Data", FakeService::reply({{"DATA", "G-NEW"}}));
        EXPECT_TRUE(waitForReplies("Add_Order_Data", [&] { submit(page); }));
        const auto request = service().last("Add_Order_Data");
        return request ? request->params() : QJsonObject{};
    }
};

// Only the first document counts, and only if it is a passport. An identity card in front hides
// the passport behind it: the row then asks for passport details, and class and number are sent
// empty.
TEST_F(SubmitApplicationTest, TheSignedInUserIsApplicantAndFirstTraveller)
{
    struct Case
    {
        const char *what;
        QJsonArray documents;
        QString shownClass;
        QString shownNumber;
        QString sentClass;
        QString sentNumber;
    };
    const Case cases[] = {
        {"passport first",
         {document("护照", "E12345678"), document("身份证", "110101")},
         "护照",
         "E1234****",
         "护照",
         "E12345678"},
        {"identity card first",
         {document("身份证", "110101198805120017"), document("护照", "E12345678")},
         "请填写护照信息！",
         "",
         "",
         ""},
        {"no documents", {}, "请填写护照信息！", "", "", ""},
    };
    for (const Case &c : cases) {
        // Each case opens a page of its own, because the previous one has already been submitted.
        auto *page = open(userReply(c.documents));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->mainDataArray().size(), 1) << c.what;
        EXPECT_EQ(page->currentUser().value("user_Phone").toString(), "13800138000");
        // The time part of "1988-05-12 00:00:00" is gone once the form has taken the user over.
        EXPECT_EQ(page->currentUser().value("UC_BIRTHDAY").toString(), "1988-05-12");
        EXPECT_EQ(page->currentUser().value("user_ORG").toString(), "市场部");
        EXPECT_FALSE(page->currentUser().contains("USER_PASSWORD"));
        const auto shown = cells(page);
        ASSERT_EQ(shown.size(), 1) << c.what;
        EXPECT_EQ(shown[0]->user_HZ->text(), c.shownClass) << c.what;
        // The row masks the number, while the request must carry it in full: E12345678 is shown as
        // E1234**** and sent unchanged.
        EXPECT_EQ(shown[0]->user_HZ_NO->text(), c.shownNumber) << c.what;
        const QJsonObject traveller =
            submitAndTakeBody(page).value("Sys_International_Passengers").toArray().first().toObject();
        EXPECT_EQ(traveller.value("IP_PECLASS").toString(), c.sentClass) << c.what;
        EXPECT_EQ(traveller.value("IP_PENO").toString(), c.sentNumber) << c.what;
        EXPECT_EQ(traveller.value("IP_BIRTHDAY").toString(), "1988-05-12") << c.what;
        EXPECT_EQ(traveller.size(), 11) << c.what;
    }
}

TEST_F(SubmitApplicationTest, AMovedDayShowsItsWeekdayAndAChosenOneTheCalendarsWord)
{
    // 2027-03-10 is a Wednesday.
    auto *page = open(userReply({}));
    EXPECT_EQ(dayShown(page, "出发日期"), "03月10日 今天");
    // Before the return tab is used, the header shows the day after tomorrow. Opening the tab
    // replaces it with the day after the departure, 11 March, which shows a weekday because the
    // form set it and the user did not choose it.
    EXPECT_EQ(dayShown(page, "返回日期"), "03月12日 后天");
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "往返"));
    EXPECT_EQ(dayShown(page, "返回日期"), "03月11日 周四");

    // Departure and return would now both be 11 March, so the return moves to the 12th. It is the
    // day after tomorrow but was not chosen, so it reads 周五.
    pickDay(page, "出发日期", QDate(2027, 3, 11));
    EXPECT_EQ(dayShown(page, "出发日期"), "03月11日 明天");
    EXPECT_EQ(dayShown(page, "返回日期"), "03月12日 周五");

    // The departure on the 20th pushes the return to the 21st. Choosing the 12th as the return
    // then pulls the departure back to the 11th, so now the return has the calendar's word and the
    // departure the weekday.
    pickDay(page, "出发日期", QDate(2027, 3, 20));
    pickDay(page, "返回日期", QDate(2027, 3, 12));
    EXPECT_EQ(dayShown(page, "返回日期"), "03月12日 后天");
    EXPECT_EQ(dayShown(page, "出发日期"), "03月11日 周四");
}

// The trip tabs read as page tabs of one tab list, the current trip's
// selected, though it is the one drawn plain.
TEST_F(SubmitApplicationTest, TheCurrentTripsTabReadsAsTheSelectedPageTab)
{
    auto *page = open(userReply({}));
    // Asks the page anew on every call. The result lists all the selected tabs, so comparing it
    // with one name also shows that the other tab is not selected.
    const auto selectedTrip = [page] { return testing_support::selectedPageTabs(page->view(), {"单程", "往返"}); };
    EXPECT_EQ(selectedTrip(), QStringList{"单程"});
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "往返"));
    EXPECT_EQ(selectedTrip(), QStringList{"往返"});
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "单程"));
    EXPECT_EQ(selectedTrip(), QStringList{"单程"});
}

// The trip tabs and the day count in 14 points, the cities, days and cabin in 16.
TEST_F(SubmitApplicationTest, TheRouteHeaderDrawsItsTextsAtTheirSizes)
{
    auto *page = open(userReply({}));
    auto *header = page->view()->findChild<IntTicketHeaderView *>();
    ASSERT_NE(header, nullptr);
    // The casts bring the three pointers to one type, which a braced list in a range loop needs.
    for (QWidget *tab : {static_cast<QWidget *>(header->oneWay), static_cast<QWidget *>(header->twoWay),
                         static_cast<QWidget *>(header->differenceLabel)})
        EXPECT_EQ(tab->font().pixelSize(), 14) << tab->objectName().toStdString();
    for (ui::Button *value : {header->frontAddress.data(), header->backAddress.data(), header->seatButton.data()})
        EXPECT_EQ(value->font().pixelSize(), 16) << value->currentTitle().toStdString();
    for (ui::Button *day : {header->startDataButton.data(), header->endDataButton.data()}) {
        // The day buttons draw their date in a child label, so the size is checked there and not
        // on the button itself.
        auto *shown = day->findChild<QLabel *>(QStringLiteral("dateTitle"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->font().pixelSize(), 16);
    }
}

// The angle may go on to 360 or return to 0 after the second swap; both leave the icon upright,
// and the test accepts either.
TEST_F(SubmitApplicationTest, EverySwapTurnsTheIconHalfATurn)
{
    auto *page = open(userReply({}));
    auto *swap = qobject_cast<SwapCitiesButton *>(testing_support::widgetReadAs(page->view(), "交换城市"));
    ASSERT_NE(swap, nullptr);
    const auto city = [page](const QString &name) { return dayShown(page, name); };
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "交换城市"));
    EXPECT_EQ(swap->turn(), 180);
    EXPECT_EQ(city("出发城市"), "洛杉矶");
    EXPECT_EQ(city("到达城市"), "北京");
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "交换城市"));
    EXPECT_EQ(std::fmod(swap->turn(), 360.0), 0.0);
    EXPECT_EQ(city("出发城市"), "北京");
    // The names on screen were checked above; the request shows that the codes were swapped back
    // with them.
    const QJsonObject apply = submitAndTakeBody(page).value("Sys_InternationalApply").toObject();
    EXPECT_EQ(apply.value("IA_SCITYCODE").toString(), "PEK");
    EXPECT_EQ(apply.value("IA_ECITYCODE").toString(), "LAX");
}

// When both do not fit in the line, the phone number stays whole and the name is shortened. The
// name is still found by its full text, so a screen reader gets all of it.
TEST_F(SubmitApplicationTest, ALongApplicantNameGivesWayToThePhoneNumber)
{
    const QString name = "ALEXANDRA KONSTANTINOPOULOU-WHITTINGTON";
    auto *page = open(userReply({document("护照", "E1", name)}));
    auto *phone = qobject_cast<QLabel *>(testing_support::widgetReadAs(page->view(), "联系电话：13800138000"));
    ASSERT_NE(phone, nullptr);
    EXPECT_TRUE(testing_support::textFits(phone));
    auto *shownName = qobject_cast<platform::ElidingLabel *>(testing_support::widgetReadAs(page->view(), name));
    ASSERT_NE(shownName, nullptr);
    EXPECT_TRUE(shownName->shownText().endsWith("…")) << shownName->shownText().toStdString();
    // Shortening the text is not enough: the label itself must also end before the number begins.
    EXPECT_LE(shownName->geometry().right(), phone->geometry().left());
}

TEST_F(SubmitApplicationTest, ALongTravellerNameEndsInAnEllipsisBeforeTheNationality)
{
    const QString name = "ALEXANDRA KONSTANTINOPOULOU-WHITTINGTON";
    auto *page = open(userReply({document("护照", "E1", name)}));
    const QList<StaffCell *> rows = cells(page);
    ASSERT_EQ(rows.size(), 1);
    auto *shownName = qobject_cast<platform::ElidingLabel *>(rows.first()->name.data());
    ASSERT_NE(shownName, nullptr);
    // text() keeps the full name and only shownText() is cut, so code that reads the label is not
    // affected by the row's width.
    EXPECT_EQ(shownName->text(), name);
    EXPECT_TRUE(shownName->shownText().endsWith("…")) << shownName->shownText().toStdString();
    // With the ellipsis removed, what is left has to be the beginning of the name, which rules out
    // a cut in the middle.
    EXPECT_TRUE(name.startsWith(shownName->shownText().chopped(1)));
    // The label must be wide enough for the text it has already shortened, or the ellipsis would
    // be clipped.
    EXPECT_GE(shownName->width(), shownName->fontMetrics().horizontalAdvance(shownName->shownText()));
    EXPECT_LE(shownName->geometry().right(), rows.first()->user_GJ->geometry().left());
}

// A refusal and a dropped connection look the same: the empty state appears, the submit button
// does not, and no alert is raised even though the refusal carries a reason.
TEST_F(SubmitApplicationTest, AFailedUserLoadShowsTheEmptyStateWithoutText)
{
    struct Case
    {
        const char *what;
        std::function<void()> queue;
    };
    const Case cases[] = {
        {"refused", [&] { service().queue("App", "Get_User", FakeService::reply({}, "0", "无此用户")); }},
        {"dropped", [&] { service().queueDrop("App", "Get_User"); }},
    };
    for (const Case &c : cases) {
        // Queued inside the loop, so that each page gets the reply of its own case.
        c.queue();
        SubmitApplication *page = nullptr;
        ASSERT_TRUE(waitForReplies("Get_User", [&] { page = show(new SubmitApplication); })) << c.what;
        EXPECT_NE(testing_support::widgetReadAs(page->view(), "暂无信息"), nullptr) << c.what;
        EXPECT_EQ(testing_support::widgetReadAs(page->view(), "提 交 申 请"), nullptr) << c.what;
        EXPECT_EQ(alertText(), "") << c.what;
    }
}

// Follows one return trip from the form to the request, with a traveller from each source: the
// signed-in user, one typed by hand and one from the look-up. The order of the steps matters,
// because the look-up has to come after the edits it must not overwrite.
TEST_F(SubmitApplicationTest, AReturnApplicationGoesOutWhole)
{
    auto *page = open(userReply({document("护照", "E12345678")}));
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "往返"));
    chooseCabin(page, "公务舱");
    // The signed-in user's passport typed on the form survives the look-up.
    testing_support::tap(cells(page).first());
    auto *editor = waitForTop<EditUserInformation>();
    ASSERT_NE(editor, nullptr);
    auto *number = fieldReadAs(editor->mainTableView, "证件编号");
    // The old number is removed first so that E99990000 is all the field holds.
    number->clear();
    testing_support::type(number, "E99990000");
    ASSERT_TRUE(testing_support::tapRightBarButton(editor));
    ASSERT_EQ(waitForTop<SubmitApplication>(), page);

    ASSERT_TRUE(testing_support::tapNamed(page->view(), "添加乘机人"));
    auto *adder = waitForTop<AddUserViewController>();
    ASSERT_NE(adder, nullptr);
    // This traveller is typed by hand and has no employee id, so the look-up cannot know her; she
    // has to be in the list afterwards all the same.
    testing_support::type(fieldReadAs(adder->mainTableView, "姓名"), "WANG FANG");
    chooseInEditor(adder, 1, "护照");
    testing_support::type(fieldReadAs(adder->mainTableView, "证件编号"), "G8001");
    pickWheelDay(adder, 3, QDate(2029, 12, 31));
    chooseInEditor(adder, 6, "女");
    pickWheelDay(adder, 7, QDate(1991, 3, 21));
    typeText(fieldReadAs(adder->mainTableView, "国籍"), "中国");
    ASSERT_TRUE(testing_support::tapRightBarButton(adder));
    ASSERT_EQ(waitForTop<SubmitApplication>(), page);

    // The look-up page answers with two employees, the signed-in user again among them.
    const QJsonObject lilei{{"USER_UID", "E-0101"},
                            {"USER_NAME", "LI LEI"},
                            {"USER_GJ", "中国"},
                            {"Sys_User_NO", "0,LI LEI,护照,E10203040,2031-06-30,x,y,男,1990-01-01"}};
    // The same id as the signed-in user, but with the old number E12345678 and a text that stops
    // after it. The number typed on the form must win over this one.
    const QJsonObject lookedUpUser{
        {"USER_UID", "U-1"}, {"USER_NAME", "陈思远"}, {"Sys_User_NO", "0,陈思远,护照,E12345678"}};
    // The look-up page sends its request when it opens, so the reply has to be in place before the
    // button is tapped.
    service().setDefault("App", "Get_Org_User_Data",
                         FakeService::reply({{"Sys_Link_User_Data", QJsonArray{lilei, lookedUpUser}}}));
    ASSERT_TRUE(waitForReplies("Get_Org_User_Data",
                               [&] { ASSERT_TRUE(testing_support::tapNamed(page->view(), "查找乘机人")); }));
    auto *lookUp = waitForTop<LookUpViewController>();
    ASSERT_NE(lookUp, nullptr);
    ASSERT_TRUE(testing_support::tapNamed(lookUp->view(), "LI LEI"));
    // The confirm button is looked for in the whole window, as it need not lie inside the look-up
    // page's view.
    ASSERT_TRUE(testing_support::tapNamed(window.get(), "确定"));
    ASSERT_EQ(waitForTop<SubmitApplication>(), page) << "确定 goes back";
    writeItinerary(page, "东京转大阪");

    const QJsonObject body = submitAndTakeBody(page);
    const QJsonObject apply = body.value("Sys_InternationalApply").toObject();
    EXPECT_EQ(apply.size(), 28);
    // The trip goes out as "2" once the return tab is chosen, and the cabin as its code, so 公务舱
    // becomes C further down.
    EXPECT_EQ(apply.value("IA_AIRTYPE").toString(), "2");
    EXPECT_EQ(apply.value("IA_SCITYNAME").toString(), "北京");
    EXPECT_EQ(apply.value("IA_SCITYCODE").toString(), "PEK");
    EXPECT_EQ(apply.value("IA_ECITYCODE").toString(), "LAX");
    EXPECT_EQ(apply.value("IA_SDATE").toString(), "2027-03-10");
    // Nobody chose a return day; the tab set it to the day after the departure, and that day is
    // sent.
    EXPECT_EQ(apply.value("IA_EDATE").toString(), "2027-03-11");
    EXPECT_EQ(apply.value("IA_SEATE").toString(), "C");
    EXPECT_EQ(apply.value("IA_CONTENT").toString(), "东京转大阪");
    // The contact comes from the applicant, who is still the signed-in user, and not from the
    // first traveller in the list.
    EXPECT_EQ(apply.value("IA_LINKNAME").toString(), "CHEN SIYUAN");
    EXPECT_EQ(apply.value("IA_LINKPHONE").toString(), "13800138000");
    EXPECT_EQ(apply.value("IA_LINKTEL").toString(), "");
    EXPECT_EQ(apply.value("IA_STATES").toString(), "");

    const QJsonArray travellers = body.value("Sys_International_Passengers").toArray();
    // Three and not four: the signed-in user was in the look-up reply too but must not be listed
    // twice.
    ASSERT_EQ(travellers.size(), 3);
    const QJsonObject first = travellers[0].toObject();
    EXPECT_EQ(first.value("IP_PENAME").toString(), "LI LEI");
    EXPECT_EQ(first.value("IP_BIRTHDAY").toString(), "1990-01-01");
    // The employee picked in the look-up stands first, then the signed-in user with the number
    // typed on the form, then the traveller entered by hand.
    const QJsonObject second = travellers[1].toObject();
    EXPECT_EQ(second.value("IP_UID").toString(), "U-1");
    EXPECT_EQ(second.value("IP_PENO").toString(), "E99990000");
    const QJsonObject third = travellers[2].toObject();
    // A traveller without an employee id still has the key, with an empty string in it.
    EXPECT_EQ(third.value("IP_UID"), QJsonValue(QString("")));
    EXPECT_EQ(third.value("IP_PENAME").toString(), "WANG FANG");
    EXPECT_EQ(third.value("IP_PENO").toString(), "G8001");
    EXPECT_EQ(third.value("IP_BIRTHDAY").toString(), "1991-03-21");
    for (const QJsonValue &traveller : travellers)
        EXPECT_EQ(traveller.toObject().size(), 11);
}

// An accepted submission emits the signal once with the new id and opens the success page. A
// refused one emits nothing and shows a fixed alert text, not the reason the service gave.
TEST_F(SubmitApplicationTest, TheSubmissionCountsOnlyWithFagOneAndNoError)
{
    struct Case
    {
        const char *what;
        QJsonObject reply;
        bool accepted;
    };
    const Case cases[] = {
        {"accepted", FakeService::reply({{"DATA", "G-1"}}), true},
        {"an error beside FAG 1", FakeService::reply({{"DATA", "G-1"}}, "1", "重复"), false},
        {"refused", FakeService::reply({}, "0", "失败"), false},
    };
    for (const Case &c : cases) {
        auto *page = open(userReply({document("护照", "E1")}));
        // The spy has to be connected before the tap, because it records only what is emitted
        // after that.
        QSignalSpy submitted(page, &SubmitApplication::applicationSubmitted);
        service().queue("InternationalApp", "Add_Order_Data", c.reply);
        ASSERT_TRUE(waitForReplies("Add_Order_Data", [&] { submit(page); }));
        EXPECT_EQ(submitted.count(), c.accepted ? 1 : 0) << c.what;
        if (c.accepted) {
            EXPECT_EQ(submitted.first().first().toString(), "G-1");
            auto *done = waitForTop<SuccessfulApplication>();
            ASSERT_NE(done, nullptr);
            EXPECT_EQ(done->type, "1");
            EXPECT_EQ(done->order, "G-1");
        } else {
            EXPECT_EQ(nextAlertTitle(), "申请失败，请重试！") << c.what;
        }
        // The travellers stay in the form whatever the answer, so a refused application can be
        // sent again without typing them anew.
        EXPECT_EQ(page->mainDataArray().size(), 1) << c.what;
    }
}

// One submission at a time: further taps are ignored until the answer is in, and a refusal then
// frees the button again.
TEST_F(SubmitApplicationTest, TapsWhileASubmissionIsOnItsWaySendNothing)
{
    auto *page = open(userReply({document("护照", "E1")}));
    // The first answer is held back so that all three taps fall before it, and it is a refusal so
    // that the form stays open for another try. The second answer is for that try.
    service().queue("InternationalApp", "Add_Order_Data", FakeService::reply({}, "0"), 300);
    service().queue("InternationalApp", "Add_Order_Data", FakeService::reply({{"DATA", "G-2"}}));
    ASSERT_TRUE(waitForReplies("Add_Order_Data", [&] {
        submit(page);
        submit(page);
        submit(page);
    }));
    EXPECT_EQ(service().count("Add_Order_Data"), 1);
    // The refusal raises an alert, which is taken here before the form is used again.
    nextAlertTitle();
    ASSERT_TRUE(waitForReplies("Add_Order_Data", [&] { submit(page); }));
    // Two in total: one for the three quick taps and one for the tap after the refusal.
    EXPECT_EQ(service().count("Add_Order_Data"), 2);
}

// Saving an empty text keeps the itinerary that was there, so it cannot be cleared this way. The
// form both stores the text and shows it.
TEST_F(SubmitApplicationTest, TheItineraryComesBackAsTextAndAnEmptyOneChangesNothing)
{
    auto *page = open(userReply({}));
    writeItinerary(page, "第一段");
    writeItinerary(page, "");
    EXPECT_EQ(page->itinerary(), "第一段");
    EXPECT_NE(testing_support::widgetReadAs(page->view(), "第一段"), nullptr);
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "复杂行程"));
    auto *editor = waitForTop<AP_TextEditingTwo>();
    ASSERT_NE(editor, nullptr);
    // The editor receives the saved itinerary in theTextContent, while contentText() is empty
    // until something is typed.
    EXPECT_EQ(editor->theTextContent(), "第一段");
    EXPECT_EQ(editor->contentText(), "");
}

TEST_F(SubmitApplicationTest, DeletingATravellerRemovesThatRowOnly)
{
    auto *page = open(userReply({document("护照", "E1")}));
    // The second traveller is the one deleted, so removing the wrong row would leave WANG FANG in
    // place of U-1.
    addByHand(page, "WANG FANG");
    auto shown = cells(page);
    ASSERT_EQ(shown.size(), 2);
    testing_support::tap(shown[1]->deleteButton);
    ASSERT_EQ(page->mainDataArray().size(), 1);
    EXPECT_EQ(page->mainDataArray()[0].value("IP_UID").toString(), "U-1");
}

// Checks the header's count after loading, adding and deleting, and the actions its two buttons
// report.
TEST_F(SubmitApplicationTest, TheTravellerHeaderCountsTheTravellersAndReportsItsButtons)
{
    auto *page = open(userReply({document("护照", "E1")}));
    auto *header = page->view()->findChild<StaffHeader *>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->number->text(), "1");
    QList<int> reported;
    // This listens beside the form, which goes on handling the same signal, so the pages still
    // open while the actions are recorded.
    QObject::connect(header, &StaffHeader::addOrLookupBlock,
                     [&](StaffHeader::Action action) { reported << int(action); });
    service().setDefault("App", "Get_Org_User_Data", FakeService::reply({{"Sys_Link_User_Data", QJsonArray{}}}));

    ASSERT_TRUE(testing_support::tapNamed(page->view(), "添加乘机人"));
    auto *adder = waitForTop<AddUserViewController>();
    ASSERT_NE(adder, nullptr);
    testing_support::type(fieldReadAs(adder->mainTableView, "姓名"), "WANG FANG");
    ASSERT_TRUE(testing_support::tapRightBarButton(adder));
    ASSERT_EQ(waitForTop<SubmitApplication>(), page);
    EXPECT_EQ(header->number->text(), "2");
    // The page hears the look-up button too; back from its page, the list is as it was.
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "查找乘机人"));
    ASSERT_NE(waitForTop<LookUpViewController>(), nullptr);
    // Adding is reported as 0 and looking up as 1, once for each tap and in the order of the taps.
    EXPECT_EQ(reported, (QList<int>{0, 1}));
    ASSERT_TRUE(testing_support::tapNamed(window.get(), "返回"));
    ASSERT_EQ(waitForTop<SubmitApplication>(), page);
    // The rows are fetched again here because travellers were added since the page opened.
    testing_support::tap(cells(page)[1]->deleteButton);
    EXPECT_EQ(header->number->text(), "1");
}

// The look-up is handed the travellers already listed, with their ids, together with the title it
// has to show.
TEST_F(SubmitApplicationTest, TheLookUpOpensWithTheListedTravellers)
{
    auto *page = open(userReply({document("护照", "E1")}));
    service().setDefault("App", "Get_Org_User_Data", FakeService::reply({{"Sys_Link_User_Data", QJsonArray{}}}));
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "查找乘机人"));
    auto *lookUp = waitForTop<LookUpViewController>();
    ASSERT_NE(lookUp, nullptr);
    EXPECT_EQ(lookUp->headerTitle, "查找乘机人");
    ASSERT_EQ(lookUp->pushUserArray.size(), 1);
    EXPECT_EQ(lookUp->pushUserArray[0].toObject().value("IP_UID").toString(), "U-1");
}

// At first the applicant and the first traveller are the same record, so an edit to one shows in
// both. Saving the applicant page separates them for good, and later edits to the traveller no
// longer reach the contact data.
TEST_F(SubmitApplicationTest, TheApplicantIsTheFirstTravellerUntilTheApplicantPageAnswers)
{
    auto *page = open(userReply({document("护照", "E12345678")}));
    EXPECT_EQ(page->currentUser(), page->mainDataArray()[0]);

    // Edited as a traveller, the first row changes the applicant too.
    testing_support::tap(cells(page).first());
    auto *editor = waitForTop<EditUserInformation>();
    ASSERT_NE(editor, nullptr);
    // A tap on a row has to open the editor for that traveller, not the one for adding.
    EXPECT_EQ(editor->mode(), EditUserInformation::Mode::Edit);
    auto *phone = fieldReadAs(editor->mainTableView, "电话");
    ASSERT_NE(phone, nullptr);
    phone->clear();
    testing_support::type(phone, "13911112222");
    ASSERT_TRUE(testing_support::tapRightBarButton(editor));
    ASSERT_EQ(waitForTop<SubmitApplication>(), page);
    EXPECT_EQ(page->currentUser().value("user_Phone").toString(), "13911112222");
    EXPECT_EQ(page->mainDataArray()[0].value("user_Phone").toString(), "13911112222");
    // The edit must not lose the employee id, which marks this row as the signed-in user.
    EXPECT_EQ(page->mainDataArray()[0].value("IP_UID").toString(), "U-1");

    // The applicant page hands back a dictionary of its own.
    testing_support::tap(testing_support::shownReadAs<ui::Button>(page->view(), "申请人"));
    auto *applicant = waitForTop<CurrentUserInformation>();
    ASSERT_NE(applicant, nullptr);
    // The applicant page opens with the phone number just changed in the traveller editor, since
    // both still share the record.
    EXPECT_EQ(applicant->currentUserDic.value("user_Phone").toString(), "13911112222");
    ASSERT_TRUE(testing_support::tapRightBarButton(applicant));
    ASSERT_EQ(waitForTop<SubmitApplication>(), page);
    EXPECT_NE(page->currentUser(), page->mainDataArray()[0]);
    // Saving returns a smaller record of seven entries, so the two differ even though nothing was
    // changed on the page.
    EXPECT_EQ(page->currentUser().size(), 7);

    testing_support::tap(cells(page).first());
    editor = waitForTop<EditUserInformation>();
    ASSERT_NE(editor, nullptr);
    auto *name = fieldReadAs(editor->mainTableView, "姓名");
    name->clear();
    testing_support::type(name, "CHEN JR");
    ASSERT_TRUE(testing_support::tapRightBarButton(editor));
    ASSERT_EQ(waitForTop<SubmitApplication>(), page);
    // The traveller takes the new name while the applicant keeps the old one, which proves the
    // separation.
    EXPECT_EQ(page->mainDataArray()[0].value("IP_PENAME").toString(), "CHEN JR");
    EXPECT_EQ(page->currentUser().value("IP_PENAME").toString(), "CHEN SIYUAN");

    const QJsonObject apply = submitAndTakeBody(page).value("Sys_InternationalApply").toObject();
    // The request follows the applicant: the name is the one from before the last edit, and the
    // phone is the one changed while the two were still shared.
    EXPECT_EQ(apply.value("IA_LINKNAME").toString(), "CHEN SIYUAN");
    EXPECT_EQ(apply.value("IA_LINKPHONE").toString(), "13911112222");
}

TEST_F(SubmitApplicationTest, AddedTravellersGoAfterTheListedOnes)
{
    auto *page = open(userReply({document("护照", "E1")}));
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "添加乘机人"));
    auto *adder = waitForTop<AddUserViewController>();
    ASSERT_NE(adder, nullptr);
    testing_support::type(fieldReadAs(adder->mainTableView, "姓名"), "WANG FANG");
    ASSERT_TRUE(testing_support::tapRightBarButton(adder));
    ASSERT_EQ(waitForTop<SubmitApplication>(), page);
    ASSERT_EQ(page->mainDataArray().size(), 2);
    EXPECT_EQ(page->mainDataArray()[1].value("IP_PENAME").toString(), "WANG FANG");
    // On the form a traveller typed by hand has nine entries; the eleven keys of the request are
    // made only when it is sent.
    EXPECT_EQ(page->mainDataArray()[1].size(), 9);
    const auto shown = cells(page);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1]->name->text(), "WANG FANG");
    // A name alone is enough to be listed, and the row then asks for the passport details.
    EXPECT_EQ(shown[1]->user_HZ->text(), "请填写护照信息！");
}

// Opening the list sends its own request at once, which is answered by the default reply set in
// SetUp.
TEST_F(SubmitApplicationTest, TheRightBarButtonOpensTheApplicationList)
{
    auto *page = open(userReply({}));
    ASSERT_EQ(page->navigationItem().rightBarButtonItems().size(), 1);
    EXPECT_EQ(page->navigationItem().rightBarButtonItems().constFirst()->title(), "申请单列表");
    ASSERT_TRUE(waitForReplies("Get_Order_DataList", [&] { ASSERT_TRUE(testing_support::tapRightBarButton(page)); }));
    EXPECT_NE(waitForTop<IntTicketViewController>(), nullptr);
}

// Three travellers overflow the form; the header and rows keep the page's width.
TEST_F(SubmitApplicationTest, AnOverflowingFormKeepsItsRowsFullWidth)
{
    auto *page = open(userReply({document("护照", "E1")}));
    for (const QString name : {"WANG FANG", "LI LEI"}) {
        testing_support::tap(testing_support::shownReadAs<ui::Button>(page->view(), "添加乘机人"));
        auto *adder = waitForTop<AddUserViewController>();
        ASSERT_NE(adder, nullptr);
        testing_support::type(fieldReadAs(adder->mainTableView, "姓名"), name);
        ASSERT_TRUE(testing_support::tapRightBarButton(adder));
        ASSERT_EQ(waitForTop<SubmitApplication>(), page);
    }
    const auto shown = cells(page);
    ASSERT_EQ(shown.size(), 3);
    auto *scroll = page->view()->findChild<QScrollArea *>();
    ASSERT_TRUE(scroll);
    // Lets the pending layout work run, since the sizes read below are not settled before it.
    QCoreApplication::processEvents();
    // The form must really be taller than its viewport, otherwise the width checks would prove
    // nothing about scrolling.
    ASSERT_GT(scroll->widget()->height(), scroll->viewport()->height());

    // The page's full width is the measure, so a scroll bar that took room beside the rows would
    // fail here.
    const int W = page->view()->width();
    EXPECT_EQ(page->view()->findChild<IntTicketHeaderView *>()->width(), W);
    for (StaffCell *cell : shown)
        EXPECT_EQ(cell->width(), W) << cell->name->text().toStdString();
}

} // namespace
