/*
 * One long test fills in an international travel application, submits it, and follows it through
 * the submitted page, its detail and the list of applications. What is entered early is kept in
 * locals, such as the signed-in name, the leaving day and the number of travellers, and compared
 * with what the later pages show. The steps depend on each other: each page must close back to the
 * form before the next is opened, and the application's number read after submitting is looked for
 * in the list. The whole walk runs once for each of two window sizes.
 */
#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "app/CityTables.h"
#include "intl/AddUserViewController.h"
#include "intl/CurrentUserInformation.h"
#include "intl/IntTickOrderDetailViewController.h"
#include "intl/IntTicketHeaderView.h"
#include "intl/IntTicketViewController.h"
#include "intl/InternationalTickOrderCell.h"
#include "intl/StaffCell.h"
#include "intl/SubmitApplication.h"
#include "intl/SuccessfulApplication.h"
#include "intl/SuccessfulApplicationCell.h"
#include "intl/interTicketOrderOneTableViewCell.h"

#include "pickers/AddressPickerDemo.h"
#include "pickers/CalendarDayCell.h"
#include "pickers/CalendarHomeViewController.h"
#include "platform/BarButtonItem.h"
#include "platform/CollectionView.h"
#include "platform/NavigationItem.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "platform/TextView.h"
#include "travellers/LookUpViewController.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/Button.h"
#include "ui/PopTableView.h"
#include "ui/paymentView.h"

#include <QDir>
#include <QJsonArray>
#include <QLabel>

using namespace testing_support;

namespace {

// Returns the first visible field whose accessible name is exactly this one, or null if there is
// none. Hidden fields are passed over even when their name matches.
platform::TextField *fieldReadAs(QWidget *root, const QString &name)
{
    for (auto *field : root->findChildren<platform::TextField *>())
        if (field->isVisible() && accessibleText(field) == name)
            return field;
    return nullptr;
}

// An international application from the form to the list, against the
// sample service, as scripts/run shows it.
class IntlWalkTest : public SampleServiceScreenTest, public testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        // The size goes to both the screen and the window, so that a layout that asks the screen
        // and one that follows the window agree.
        platform::Screen::setSize(GetParam().width(), GetParam().height());
        window->resize(GetParam());
        // The city tables the launch page keeps, which give the route its codes.
        app::CityTables tables;
        // Each table is waited for before the next is asked for. The waits also keep the local
        // object alive until its answers are in.
        ASSERT_TRUE(waitForReplies("International_City", [&] { tables.internationalRquest(); }));
        ASSERT_TRUE(waitForReplies("InternationalTicket_GJ_Base_City", [&] { tables.HotCityInternationalRquest(); }));
        ASSERT_TRUE(waitForReplies("InternationalTicket_GN_Base_City", [&] { tables.domesticRquest(); }));
    }
    // The window as drawn, kept as a PNG where CORPTRAVEL_PNG_DIR asks for it.
    void grab(const QString &name)
    {
        // Pending layout and painting are finished before the picture is taken. This runs without
        // a picture directory too, so both kinds of run take the same steps.
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("CORPTRAVEL_PNG_DIR");
        // The name carries the step and the width, as in intl-form-375.png, so the two sizes do
        // not overwrite each other.
        if (!dir.isEmpty())
            grabToPng(window.get(),
                      QDir(dir).filePath(QStringLiteral("intl-%1-%2.png").arg(name).arg(GetParam().width())));
    }
    void pickCity(QWidget *button, const QString &city)
    {
        tap(button);
        auto *picker = waitForTop<AddressPickerDemo>();
        ASSERT_NE(picker, nullptr);
        // The city is handed to the picker by a direct call, so it need not be scrolled to in the
        // list.
        picker->addressPicker(nullptr, city);
    }
    void pickDay(CalendarHomeViewController *calendar, const QDate &wanted)
    {
        // Months are sections and days are items, so the pair s and i found here is also the index
        // path of the cell.
        for (int s = 0; s < calendar->calendarMonth.size(); ++s)
            for (int i = 0; i < calendar->calendarMonth[s].size(); ++i) {
                const auto &day = calendar->calendarMonth[s][i];
                // The filler cells of a month are skipped before their date is compared.
                if (day->style == DayStyleEmpty || day->date() != wanted)
                    continue;
                // The day may lie months below the visible part, so it is scrolled to and laid out
                // before its cell is asked for.
                calendar->collectionView()->scrollToItemAtIndexPath({s, i});
                QCoreApplication::processEvents();
                auto *cell =
                    qobject_cast<CalendarDayCell *>(calendar->collectionView()->cellForItemAtIndexPath({s, i}));
                ASSERT_TRUE(cell);
                tap(cell);
                // The search ends with the tap, because the calendar closes after it and its
                // months are not to be read further.
                return;
            }
        FAIL() << "no such day";
    }
};

TEST_P(IntlWalkTest, FromTheFormToTheSubmittedPageTheDetailAndTheList)
{
    auto *form = new SubmitApplication;
    // The form asks for the signed-in user when shown, so showing it is what the wait wraps. That
    // user is the one traveller it starts with.
    ASSERT_TRUE(waitForReplies("Get_User", [&] { show(form); }));
    ASSERT_EQ(form->mainDataArray().size(), 1);
    const QString signedIn = form->mainDataArray()[0].value("IP_PENAME").toString();
    grab("form");

    // Route, dates and cabin.
    IntTicketHeaderView *header = form->headerView();
    pickCity(header->frontAddress, "上海");
    ASSERT_EQ(waitForTop<SubmitApplication>(), form);
    pickCity(header->backAddress, "东京");
    ASSERT_EQ(waitForTop<SubmitApplication>(), form);
    EXPECT_EQ(form->route().fromName, "上海");
    // The picker was given only the name 东京. The code TYO comes from the city tables loaded in
    // SetUp.
    EXPECT_EQ(form->route().toCode, "TYO");
    tap(header->twoWay);
    // This fixture does not fix the clock, so the dates are counted from the real day: out in ten
    // days, back in seventeen, which makes the 7天 checked below.
    const QDate leave = QDate::currentDate().addDays(10);
    tap(header->startDataButton);
    auto *calendar = waitForTop<CalendarHomeViewController>();
    ASSERT_NE(calendar, nullptr);
    pickDay(calendar, leave);
    // The form is waited for rather than asserted at once, as the calendar may close a little
    // after the tap.
    ASSERT_TRUE(waitUntil([&] { return topPage() == form; }));
    tap(header->endDataButton);
    calendar = waitForTop<CalendarHomeViewController>();
    ASSERT_NE(calendar, nullptr);
    pickDay(calendar, leave.addDays(7));
    ASSERT_TRUE(waitUntil([&] { return topPage() == form; }));
    EXPECT_EQ(header->differenceLabel->text(), "7天");
    tap(header->seatButton);
    // The cabin list is looked for under the window, not under the form's own view.
    auto *cabins = window->findChild<PopTableView *>();
    ASSERT_NE(cabins, nullptr);
    grab("cabin");
    ASSERT_TRUE(tapRow(cabins->dataTableView(), {0, 2})); // 公务舱
    EXPECT_EQ(form->route().cabinCode(), "C");
    grab("route");

    // The applicant's telephone.
    tap(shownReadAs<ui::Button>(form->view(), "申请人"));
    auto *applicant = waitForTop<CurrentUserInformation>();
    ASSERT_NE(applicant, nullptr);
    type(fieldReadAs(applicant->mainTableView, "申请人电话"), "01065550000");
    grab("applicant");
    ASSERT_TRUE(tapRightBarButton(applicant));
    ASSERT_TRUE(waitUntil([&] { return topPage() == form; }));

    // 张晓燕 from the look-up, beside the signed-in user.
    ASSERT_TRUE(waitForReplies("Get_Org_User_Data", [&] { tap(shownReadAs<ui::Button>(form->view(), "查找乘机人")); }));
    auto *lookUp = waitForTop<LookUpViewController>();
    ASSERT_NE(lookUp, nullptr);
    // Stays at -1 when the name is not among the answers, which the assertion after the loop
    // catches before it is used as a section.
    int zhang = -1;
    for (int i = 0; i < lookUp->mainDataArray.size(); ++i)
        if (lookUp->mainDataArray[i].USER_NAME == "张晓燕")
            zhang = i;
    ASSERT_GE(zhang, 0);
    ASSERT_TRUE(tapRow(lookUp->mainTableView, {zhang, 0}));
    grab("lookup");
    ASSERT_TRUE(tapRightBarButton(lookUp));
    ASSERT_TRUE(waitUntil([&] { return topPage() == form; }));
    ASSERT_GE(form->mainDataArray().size(), 1);
    // A chosen traveller is added at the end, so the last entry is the one to check, here and
    // after the next page.
    EXPECT_EQ(form->mainDataArray().last().value("IP_PENAME").toString(), "张晓燕");

    // One typed by hand, with a passport.
    tap(shownReadAs<ui::Button>(form->view(), "添加乘机人"));
    auto *adder = waitForTop<AddUserViewController>();
    ASSERT_NE(adder, nullptr);
    type(fieldReadAs(adder->mainTableView, "姓名"), "WANG FANG");
    // Row 1 opens a list of document types, and the type is chosen there before the number is
    // typed.
    ASSERT_TRUE(tapRow(adder->mainTableView, {0, 1}));
    ASSERT_TRUE(adder->popView);
    ASSERT_TRUE(tapRow(adder->popView->dataTableView(), {0, 1})); // 护照
    type(fieldReadAs(adder->mainTableView, "证件编号"), "G12345678");
    // Read top to bottom as drawn: 证件类型 before 证件编号.
    EXPECT_EQ(accessibilityProblems(adder->view()), QStringList());
    grab("traveller");
    ASSERT_TRUE(tapRightBarButton(adder));
    ASSERT_TRUE(waitUntil([&] { return topPage() == form; }));
    // The count is taken from the form once the last traveller is in, and the submitted page and
    // the detail must both show as many.
    const int travellers = int(form->mainDataArray().size());
    EXPECT_EQ(form->mainDataArray().last().value("IP_PENO").toString(), "G12345678");

    // The itinerary.
    tap(shownReadAs<ui::Button>(form->view(), "复杂行程"));
    auto *itinerary = waitForTop<AP_TextEditingTwo>();
    ASSERT_NE(itinerary, nullptr);
    itinerary->textView()->setFocus();
    itinerary->textView()->setPlainText("东京转大阪，再回上海");
    itinerary->saveTextEditing();
    ASSERT_TRUE(waitUntil([&] { return topPage() == form; }));
    EXPECT_EQ(form->itinerary(), "东京转大阪，再回上海");
    grab("filled");

    // Submitted, then shown back.
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tapNamed(form->view(), "提 交 申 请"); }));
    auto *done = waitForTop<SuccessfulApplication>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->title(), "申请成功");
    ASSERT_EQ(done->applyArr().size(), 1);
    EXPECT_EQ(done->passArr().size(), travellers);
    EXPECT_TRUE(done->passArr().contains("WANG FANG"));
    const QString number = done->applyArr().first().IA_ID;
    auto *summary = qobject_cast<SuccessfulApplicationCell *>(done->mainTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->start_City->text(), "上海  ———  东京");
    EXPECT_EQ(summary->end_Date->text(), leave.addDays(7).toString("yyyy-MM-dd"));
    // Only the beginning is compared, so the label may carry more after the name.
    EXPECT_TRUE(summary->current_User->text().startsWith(signedIn));
    grab("submitted");

    // Its detail.
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tapRow(done->mainTableView, {0, 0}); }));
    auto *detail = waitForTop<IntTickOrderDetailViewController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->applyModel());
    EXPECT_EQ(detail->applyModel()->IA_LINKTEL, "01065550000");
    EXPECT_EQ(detail->passengersArr().size(), travellers);
    auto *head = qobject_cast<interTicketOrderOneTableViewCell *>(
        detail->approvalDetailsTabelView->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->toDateWithPathLab, nullptr);
    // This line is the way back, so the cities are reversed. It writes the day first, while the
    // summary on the submitted page writes the year first.
    EXPECT_EQ(head->toDateWithPathLab->text(),
              QStringLiteral("%1  东京 -- 上海").arg(leave.addDays(7).toString("dd/MM/yyyy")));
    grab("detail");
    // The submitted page has to be on top again, since the button for the list is on it.
    navigation->popViewControllerAnimated(false);

    // The list, opened from the submitted page, pages to its end.
    ASSERT_TRUE(waitForReplies("Get_Order_DataList", [&] { tapNamed(done->view(), "订单列表"); }));
    auto *list = waitForTop<IntTicketViewController>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->list().applications().size(), 6);
    EXPECT_EQ(list->list().applications().first().IA_ID, number);
    EXPECT_EQ(list->list().total(), 9);
    grab("list");
    // Six of nine are shown at first. One pull adds the last three, the next is answered with
    // none, and then the footer says there is no more.
    for (int shown : {9, 9}) {
        ASSERT_TRUE(
            waitForReplies("Get_Order_DataList", [&] { list->mainTableView->loadMoreFooter()->triggerLoadMore(); }));
        EXPECT_EQ(list->list().applications().size(), shown);
    }
    EXPECT_EQ(list->mainTableView->loadMoreFooter()->title(), "没有更多数据！");
    grab("list-end");

    // Section 7 is the eighth application. The first page held six, so this one came with the pull
    // and must open its own detail.
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tapRow(list->mainTableView, {7, 0}); }));
    detail = waitForTop<IntTickOrderDetailViewController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->applyModel());
    EXPECT_EQ(detail->applyModel()->IA_ID, list->list().applications().at(7).IA_ID);
    grab("listed-detail");
}

// The test names come out as w375 and w414. GoogleTest accepts letters, digits and underscores in
// them, hence no separator between width and height.
INSTANTIATE_TEST_SUITE_P(Screens, IntlWalkTest, testing::Values(QSize(375, 667), QSize(414, 896)),
                         [](const auto &info) { return QStringLiteral("w%1").arg(info.param.width()).toStdString(); });

} // namespace
