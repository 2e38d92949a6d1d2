/*
 * Exercises the fill-in page's actions: insurance and totals, travellers, text fields, reasons,
 * payment, message, department and approvers. There are two ways in, and one must run before the
 * other helpers because it sets the page they all reach through. open() lets the page load, then
 * replaces its state by hand and rebuilds the rows, after which tests call the actions or tap
 * rows. openForm() keeps the form the page built from its replies and works through the cells and
 * buttons on it. Both finish by recording how many requests were sent, so a test can check what
 * its own steps sent.
 */
#include "BookingFixture.h"
#include "FillInStates.h"
#include "FormRows.h"
#include "InsuranceButtons.h"

#include "booking/AP_User_NameTableViewCell.h"
#include "booking/TableViewTELCell.h"
#include "flight/booking/AP_ApprovalTableView.h"
#include "flight/booking/AP_BackTableView.h"
#include "flight/booking/AP_ChooseBackTableView.h"
#include "flight/booking/AP_FillInTheOrderTableViewController.h"
#include "flight/booking/AP_LimitedReason.h"
#include "flight/booking/AP_PayView.h"
#include "flight/booking/AP_SevenText.h"
#include "flight/booking/FillInActions.h"
#include "flight/booking/FillInSections.h"
#include "flight/booking/FillInSetup.h"
#include "flight/booking/FillInSubmission.h"
#include "flight/booking/FillInTravellerHeaderView.h"
#include "flight/booking/OtherTextViewCell.h"

#include <QToolButton>

#include "pickers/AP_Org_NameTableViewController.h"
#include "platform/Cover.h"
#include "platform/Settings.h"
#include "platform/TextField.h"
#include "platform/TextView.h"
#include "travellers/AP_UserControllerViewController.h"
#include "travellers/AP_User_NameTableViewController.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/PopTableView.h"
#include "ui/paymentView.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace testing_support;

namespace {

// The rows of a business trip with approval, every reason row, two payment
// types and the signed-in user as the one traveller.
FillInState businessState()
{
    FillInState state = signedInBusinessTrip();
    state.order.User_Type = "身份证";
    state.order.User_No = "110101198805120017";
    state.flags->Is_Show_TRAVELCONTENT = "1";
    // A comma separates the reasons. The chooser adds "其它" after them, so these two become three
    // rows.
    state.flags->Is_Show_AccpectContent_Data = "行程临时变更,会议通知较晚";
    state.flags->Is_Show_AllPrice_Data = "无折扣舱位,客户要求";
    state.flags->Is_Show_Seat_Data = "";
    AP_PayModel online;
    online.PT_NAME = "网上支付";
    AP_PayModel monthly;
    monthly.PT_NAME = "月结";
    // Order matters: row "10" shows the first type until another is chosen.
    state.payArray = {online, monthly};
    state.header = {AP_Obj_H_SeatListModel{}, AP_Obj_H_SeatListModel{}};
    state.rightUserSeat = 1;
    return state;
}

// Carries no insurance copies on either leg, so adding this traveller raises the total by exactly
// one ticket price, from 850 to 1700.
QVariantMap secondTraveller()
{
    return {{"userName", "李娜"}, {"userID", "U-2002"}, {"userGO", "0"}, {"userTO", "0"}};
}

// Rows are addressed by type and index within the type, not by section number, because which
// sections exist depends on the state.
class FillInActionsTest : public BookingTest
{
protected:
    // The page with its rows in place, waiting for whatever its loading sends first.
    AP_FillInTheOrderTableViewController *open(const FillInState &state = businessState())
    {
        // The replies have to be queued before the page is shown, as loading starts asking for
        // them.
        queueBusinessChain();
        page = show(new AP_FillInTheOrderTableViewController);
        // Sections appear once loading has built the form. Waiting for an idle network afterwards
        // keeps a late reply from writing over the state put in below. EXPECT is used since ASSERT
        // needs a function returning void.
        EXPECT_TRUE(waitUntil([this] { return page->setup()->form()->sectionCount() > 0; }));
        waitForIdleNetwork();
        FillInSetup *setup = page->setup();
        setup->trapStr = state.privateTrip ? 1 : 0;
        setup->mainDataArray = {state.order};
        setup->showWriteArray = state.flags;
        setup->payArray = state.payArray;
        setup->header = state.header;
        setup->userNameID = state.order.User_ID;
        // Price of one traveller without insurance. Totals in the tests are this times the number
        // of travellers, plus 30 for every insurance copy.
        setup->totalPrice = 850;
        // The form is rebuilt from the state before the table reloads, otherwise the table would
        // still show the rows of the loaded order.
        flightbooking::makeupForm(state, *setup->form());
        page->reloadTable();
        sentBefore = service().requests().size();
        return page;
    }

    FillInActions *actions() const { return page->actions(); }
    FillInSetup *setup() const { return page->setup(); }

    // Index of the first section of that kind.
    int sectionOf(const QString &type) const { return form_rows::sectionOf(*setup()->form(), type); }
    // A missing row yields a static empty one, so the returned reference stays valid and a wrong
    // lookup shows up as a failed comparison instead of a crash.
    const booking::FormRow &row(const QString &type, int index = 0)
    {
        static const booking::FormRow none;
        const booking::FormRow *found = form_rows::rowOf(*setup()->form(), type, index);
        return found ? *found : none;
    }
    // What a row shows.
    QString subTitle(const QString &type, int index = 0) { return form_rows::shown(*setup()->form(), type, index); }
    // A failing ASSERT leaves this helper but not the calling test, so callers still check that
    // the expected view came up.
    void tapRowOf(const QString &type, int index = 0)
    {
        ASSERT_TRUE(tapRow(page->tableView(), {sectionOf(type), index}));
    }

    // Waits for traffic to settle, then drops the first sentBefore names. With 7 requests counted
    // at opening and 8 now, the result is the one new name.
    QStringList sentSinceOpen()
    {
        waitForIdleNetwork();
        return funNames().mid(sentBefore);
    }

    AP_ChooseBackTableView *chooser() const { return actions()->chooseVC(); }
    // Gives -1 when the chooser does not list the entry.
    int chooserRow(const QString &entry) const { return int(chooser()->mainDataArray.indexOf(entry)); }

    AP_FillInTheOrderTableViewController *page = nullptr;
    // Number of requests already sent when counting starts. Tests move it forward to leave out the
    // traffic of their own preparation.
    qsizetype sentBefore = 0;
};

// ---------------------------------------------------------------- totals and travellers

TEST_F(FillInActionsTest, insuranceCopiesOfTwoTravellersMakeTheTotal)
{
    open();
    form_rows::appendTraveller(*setup()->form(), secondTraveller());

    // The tag carries leg and traveller: 9300 plus the index for the outbound leg, 9400 plus the
    // index for the return. So 9300 is the first traveller's outbound insurance and 9401 below is
    // the second traveller's return.
    actions()->openInsurance(9300, 1);
    ASSERT_TRUE(actions()->backInsurance());
    EXPECT_TRUE(actions()->backInsurance()->isVisible());
    EXPECT_TRUE(actions()->backView()->isVisible());
    EXPECT_TRUE(page->view()->isAncestorOf(actions()->backInsurance()));
    // The row number is the number of copies, and choosing one closes the list together with its
    // backdrop.
    ASSERT_TRUE(tapRow(actions()->backInsurance(), {0, 1}));
    EXPECT_FALSE(actions()->backView()->isVisible());

    actions()->openInsurance(9401, 2);
    ASSERT_TRUE(tapRow(actions()->backInsurance(), {0, 2}));

    EXPECT_EQ(setup()->travellers()[0].value("userGO").toInt(), 1);
    EXPECT_EQ(setup()->travellers()[1].value("userTO").toInt(), 2);
    // Two tickets at 850 make 1700, and 1 + 2 copies at 30 add 90.
    EXPECT_EQ(page->totalText(), "总金额¥1790.00");
    EXPECT_TRUE(sentSinceOpen().isEmpty());
}

TEST_F(FillInActionsTest, insuranceListOffersNoneToFiveCopies)
{
    open();
    actions()->openInsurance(9300, 1);
    AP_BackTableView *list = actions()->backInsurance();
    ASSERT_EQ(list->numberOfRowsInSection(0), 6);
    QStringList texts;
    for (int copies = 0; copies < 6; ++copies) {
        // A cell is sure to exist only while its row is on screen, so the list scrolls before the
        // cell is read.
        list->scrollToRowAtIndexPath({0, copies}, platform::TableView::ScrollPosition::None, false);
        texts << list->cellForRowAtIndexPath({0, copies})->textLabel()->text();
    }
    EXPECT_EQ(texts, (QStringList{"0份X30元", "1份X30元", "2份X30元", "3份X30元", "4份X30元", "5份X30元"}));
}

TEST_F(FillInActionsTest, insuranceForATravellerNoLongerListedOnlyHidesTheList)
{
    open();
    const QString before = page->totalText();
    // 9405 points at index 5 while there is one traveller, so the three copies chosen next have
    // nobody to go to and the total stays at 850.
    actions()->openInsurance(9405, 2);
    ASSERT_TRUE(tapRow(actions()->backInsurance(), {0, 3}));
    EXPECT_FALSE(actions()->backInsurance()->isVisible());
    EXPECT_FALSE(actions()->backView()->isVisible());
    ASSERT_EQ(setup()->travellers().size(), 1);
    EXPECT_EQ(setup()->travellers()[0].value("userTO").toString(), "0");
    EXPECT_EQ(page->totalText(), "总金额¥850.00");
}

TEST_F(FillInActionsTest, pickerGetsTheTravellersAndAnEmptyChoiceSendsNothing)
{
    open();
    // Gives the form a name different from the set-up record's, so that the check below can tell
    // which of the two the picker receives.
    setup()->form()->updateTraveller(0, "userName", "CHEN SIYUAN");
    actions()->addUserName();
    auto *picker = waitForTop<AP_User_NameTableViewController>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->titleName, "请选择乘机人");
    ASSERT_EQ(picker->mainUserArray.size(), 1);
    EXPECT_EQ(picker->mainUserArray[0].toObject().value("userID").toString(), "U-1001");
    // The signed-in user goes to the picker under the set-up record's name.
    EXPECT_EQ(picker->mainUserArray[0].toObject().value("userName").toString(), "陈思远");
    waitForIdleNetwork();
    // Opening the picker may have sent requests of its own, so counting starts again here.
    sentBefore = service().requests().size();

    picker->block(QJsonArray{});
    // An empty choice writes the total with one decimal, whereas deleting the last traveller gives
    // "0.00". Both texts are compared exactly.
    EXPECT_EQ(page->totalText(), "总金额¥0.0");
    EXPECT_TRUE(setup()->travellers().isEmpty());
    EXPECT_TRUE(sentSinceOpen().isEmpty());
}

TEST_F(FillInActionsTest, pickerReturningTravellersReplacesTheListAndTotals)
{
    open();
    actions()->addUserName();
    auto *picker = waitForTop<AP_User_NameTableViewController>();
    ASSERT_TRUE(picker);
    // The returned list replaces the old one, so U-1001 is gone. 王强 has no userTO, which counts as
    // no copies: 2 × 850 + 1 × 30 = 1730.
    picker->block(QJsonArray{QJsonObject::fromVariantMap(secondTraveller()),
                             QJsonObject{{"userName", "王强"}, {"userID", "U-3003"}, {"userGO", "1"}}});
    ASSERT_EQ(setup()->travellers().size(), 2);
    EXPECT_EQ(setup()->travellers()[0].value("userID").toString(), "U-2002");
    EXPECT_EQ(page->totalText(), "总金额¥1730.00");
}

TEST_F(FillInActionsTest, deletingOutOfRangeRemovesNobodyAndTheLastLeavesATotalOfNothing)
{
    open();
    form_rows::appendTraveller(*setup()->form(), secondTraveller());
    // Index 2 is one past the end of two travellers, so both stay and the total is 2 × 850.
    actions()->deleteUser(2);
    EXPECT_EQ(setup()->travellers().size(), 2);
    EXPECT_EQ(page->totalText(), "总金额¥1700.00");

    actions()->deleteUser(0);
    ASSERT_EQ(setup()->travellers().size(), 1);
    EXPECT_EQ(setup()->travellers()[0].value("userID").toString(), "U-2002");
    EXPECT_EQ(page->totalText(), "总金额¥850.00");

    waitForIdleNetwork();
    // Leaves out whatever the previous deletion sent, so that the check covers the removal of the
    // last traveller alone.
    sentBefore = service().requests().size();
    actions()->deleteUser(0);
    EXPECT_TRUE(setup()->travellers().isEmpty());
    EXPECT_EQ(page->totalText(), "总金额¥0.00");
    EXPECT_TRUE(sentSinceOpen().isEmpty());
}

TEST_F(FillInActionsTest, travellerRowOpensTheEditorWhoseResultTakesItsPlace)
{
    open();
    tapRowOf("1");
    auto *editor = waitForTop<AP_UserControllerViewController>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->titleName, "请修改乘机人信息");
    EXPECT_EQ(editor->isType, "因公");
    EXPECT_EQ(editor->userDict.value("userID").toString(), "U-1001");
    ASSERT_TRUE(editor->showWriteArray.has_value());

    // The returned record takes the place of the tapped one instead of being added. Its two
    // outbound copies make 850 + 2 × 30 = 910.
    editor->block_User({}, QJsonObject{{"userID", "U-1001"}, {"userName", "CHEN/SIYUAN"}, {"userGO", "2"}});
    EXPECT_EQ(setup()->travellers()[0].value("userName").toString(), "CHEN/SIYUAN");
    EXPECT_EQ(setup()->travellers().size(), 1);
    // The total follows the traveller that came back.
    EXPECT_EQ(page->totalText(), "总金额¥910.00");
}

// ---------------------------------------------------------------- text fields

struct FieldCase
{
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char *name;
    // 111 is the authorisation number and 222 the contact's mobile. The tag decides which edits
    // are let through and which row the text is stored in.
    int tag;
    // Looked up in the specialCustomers setting, which decides whether "后补" may be entered.
    QString customer;
    QString start;
    QString typed;  // typed key by key
    QString pasted; // inserted at once
    bool backspace;
    QString expected;
};

class FieldFilterTest : public FillInActionsTest, public testing::WithParamInterface<FieldCase>
{};

TEST_P(FieldFilterTest, keepsOnlyAllowedEdits)
{
    const FieldCase &c = GetParam();
    open();
    // Semicolons separate customers, and commas separate a customer's keys. Of the two, 63103 has
    // travelAuthorisationNo and may therefore write "后补" in the authorisation field.
    platform::Settings::set("specialCustomers",
                            "0061=hotel,title1;63103=title3,aboveEightyReason,travelAuthorisationNo");
    setup()->userNumber = c.customer;
    auto *field = new platform::TextField(page->view());
    field->show();
    // The start text goes in before the filter is attached, so it is there whatever the filter
    // would say.
    field->setText(c.start);
    actions()->attachTextField(field, c.tag);
    field->setFocus();
    // Puts the cursor behind the start text with nothing selected, so typing appends and Backspace
    // takes the last character.
    field->end(false);
    if (!c.typed.isEmpty())
        type(field, c.typed);
    // The insertion arrives as a single edit and is taken or refused whole: "AB-12" leaves the
    // field empty rather than giving "AB12". Typed keys are judged one by one, which is why the
    // mobile field loses just its hyphen.
    if (!c.pasted.isEmpty())
        field->insert(c.pasted);
    if (c.backspace)
        QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), c.expected);
}

// The authorisation field holds at most twelve characters: a paste of twelve is kept, one of
// thirteen is refused, and a full field still accepts a deletion. "后补" is an exception for one
// exact text, so "待定" is refused even for 63103, and so is "后补" in the mobile field.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldFilterTest,
    testing::Values(FieldCase{"thirteenthLetterRefused", 111, "0061", "ABCDEFGH1234", "X", "", false, "ABCDEFGH1234"},
                    FieldCase{"deletionAtTwelveAccepted", 111, "0061", "ABCDEFGH1234", "", "", true, "ABCDEFGH123"},
                    FieldCase{"hyphenPasteRefused", 111, "0061", "", "", "AB-12", false, ""},
                    FieldCase{"thirteenLettersPasteRefused", 111, "0061", "", "", "ABCDEFGHIJKLM", false, ""},
                    FieldCase{"twelveLettersPasteAccepted", 111, "0061", "", "", "ABCDEFGHIJKL", false, "ABCDEFGHIJKL"},
                    FieldCase{"laterRefusedForOthers", 111, "0061", "", "", "后补", false, ""},
                    FieldCase{"laterAcceptedForTheKeyCustomer", 111, "63103", "", "", "后补", false, "后补"},
                    FieldCase{"otherHanRefusedForTheKeyCustomer", 111, "63103", "", "", "待定", false, ""},
                    FieldCase{"laterOnlyInTheAuthorisationField", 222, "63103", "", "", "后补", false, ""},
                    FieldCase{"mobileDropsTypedHyphens", 222, "0061", "", "138-0013", "", false, "1380013"}),
    [](const testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.name); });

TEST_F(FillInActionsTest, endingEditingStoresTheFieldsInTheirRows)
{
    open();
    auto *number = new platform::TextField(page->view());
    auto *mobile = new platform::TextField(page->view());
    number->show();
    mobile->show();
    actions()->attachTextField(number, 111);
    actions()->attachTextField(mobile, 222);
    type(number, "A1234");
    type(mobile, "13912345678");
    // Ending the editing is what moves the texts into the form. Both fields are stored, although
    // just the second still had the focus.
    actions()->hideKeyBoard();
    EXPECT_FALSE(mobile->hasFocus());
    EXPECT_EQ(subTitle("9"), "A1234");
    EXPECT_EQ(setup()->form()->value(booking::Kind::Contact), "13912345678");
}

// ---------------------------------------------------------------- reason chooser

TEST_F(FillInActionsTest, otherReasonIsTypedConfirmedAndReopenedAsOther)
{
    open();
    tapRowOf("5");
    ASSERT_TRUE(chooser());
    EXPECT_TRUE(chooser()->isVisible());
    EXPECT_TRUE(actions()->chooseBackTableView()->isVisible());
    EXPECT_TRUE(page->view()->isAncestorOf(chooser()));
    EXPECT_EQ(chooser()->mainDataArray, (QStringList{"行程临时变更", "会议通知较晚", "其它"}));
    // The row still shows its placeholder, which counts as no choice.
    EXPECT_EQ(chooser()->seleStr, "");

    // "其它" with an empty box asks for a text and stays.
    ASSERT_TRUE(tapRow(chooser()->mainTableView(), {0, chooserRow("其它")}));
    // Choosing "其它" stretches its row from 44 to 120 to make room for the text box.
    EXPECT_EQ(chooser()->otherRowHeight(), 120);
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    EXPECT_EQ(nextAlertTitle(), "请输入原因");
    ASSERT_TRUE(lastAlert());
    // Closing the alert must leave the chooser open and the row untouched, so the user can still
    // type the reason.
    lastAlert()->press(0);
    EXPECT_TRUE(chooser()->isVisible());
    EXPECT_EQ(subTitle("5"), "请选择原因");

    auto *cell =
        qobject_cast<OtherTextViewCell *>(chooser()->mainTableView()->cellForRowAtIndexPath({0, chooserRow("其它")}));
    ASSERT_TRUE(cell);
    cell->textView()->setFocus();
    // The box about to be edited lifts the chooser clear of the keyboard.
    EXPECT_EQ(chooser()->y(), 20);
    cell->textView()->insertPlainText("客户临时改期");
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    EXPECT_EQ(subTitle("5"), "客户临时改期");
    EXPECT_FALSE(chooser()->isVisible());
    EXPECT_FALSE(actions()->chooseBackTableView()->isVisible());

    tapRowOf("5");
    // The stored text is not among the listed reasons, so on reopening "其它" is selected and the
    // text goes back into its box.
    EXPECT_EQ(chooser()->seleStr, "其它");
    EXPECT_EQ(chooser()->otherStr, "客户临时改期");
    EXPECT_EQ(chooser()->otherRowHeight(), 120);
}

TEST_F(FillInActionsTest, anotherReasonAfterTypingReturnsThatReason)
{
    open();
    tapRowOf("5");
    ASSERT_TRUE(tapRow(chooser()->mainTableView(), {0, chooserRow("其它")}));
    // Set directly, as if it had been typed into the box.
    chooser()->otherStr = "随便写写";
    // Moving to a listed reason folds the "其它" row back to 44 and drops the typed text, otherwise
    // confirming could return the text in place of the reason chosen.
    ASSERT_TRUE(tapRow(chooser()->mainTableView(), {0, chooserRow("会议通知较晚")}));
    EXPECT_EQ(chooser()->otherRowHeight(), 44);
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    EXPECT_EQ(subTitle("5"), "会议通知较晚");
    EXPECT_TRUE(chooser()->otherStr.isEmpty());
}

TEST_F(FillInActionsTest, closingTheChooserChangesNothing)
{
    open();
    tapRowOf("7");
    ASSERT_TRUE(chooser());
    // This state gives row "7" no reasons, which leaves the one entry the chooser adds itself.
    EXPECT_EQ(chooser()->mainDataArray, QStringList{"其它"});
    ASSERT_TRUE(tapNamed(window.get(), "取消"));
    EXPECT_FALSE(chooser()->isVisible());
    EXPECT_FALSE(actions()->chooseBackTableView()->isVisible());
    EXPECT_EQ(subTitle("7"), "请选择原因");
}

struct SlashCase
{
    const char *name;
    QString options;
    QString value;
    // What the reopened chooser should have selected, with the field below giving the text
    // expected in the "其它" box.
    QString seleStr;
    QString otherStr;
};

class SlashOtherTest : public FillInActionsTest, public testing::WithParamInterface<SlashCase>
{};

TEST_P(SlashOtherTest, reopensWithTheRowsValue)
{
    const SlashCase &c = GetParam();
    FillInState state = businessState();
    state.flags->Is_Show_AccpectContent_Data = c.options;
    open(state);
    // Written straight into the form, as though chosen on an earlier visit.
    form_rows::put(*setup()->form(), "5", 0, c.value);
    tapRowOf("5");
    ASSERT_TRUE(chooser());
    EXPECT_EQ(chooser()->seleStr, c.seleStr);
    EXPECT_EQ(chooser()->otherStr, c.otherStr);
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    // Confirmed unchanged: the row keeps the whole text.
    EXPECT_EQ(subTitle("5"), c.value.isEmpty() || c.value == "请选择原因" ? "请选择原因" : c.value);
}

// The whole value is compared with the list first, and unlisted text falls to "其它". So "会议/其它" is
// typed text when the company does not list it and an ordinary entry when it does. The placeholder
// selects nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlashOtherTest,
    testing::Values(SlashCase{"listedEntry", "行程临时变更,会议通知较晚", "会议通知较晚", "会议通知较晚", ""},
                    SlashCase{"slashOtherNotListed", "行程临时变更,会议通知较晚", "会议/其它", "其它", "会议/其它"},
                    SlashCase{"slashOtherListed", "行程临时变更,会议/其它", "会议/其它", "会议/其它", ""},
                    SlashCase{"placeholderIsNothing", "行程临时变更", "请选择原因", "", ""}),
    [](const testing::TestParamInfo<SlashCase> &info) { return std::string(info.param.name); });

TEST_F(FillInActionsTest, fullFareRowOffersItsReasonsWhateverItsTitle)
{
    FillInState state = businessState();
    // Changes the title of row "8", while its reasons still come from Is_Show_AllPrice_Data. The
    // chooser must therefore go by the row's type and not by its title.
    state.fullFareAbove80 = true;
    open(state);
    ASSERT_EQ(row("8").title, "请选择高于8折机票原因");
    tapRowOf("8");
    ASSERT_TRUE(chooser());
    EXPECT_EQ(chooser()->mainDataArray, (QStringList{"无折扣舱位", "客户要求", "其它"}));
    ASSERT_TRUE(tapRow(chooser()->mainTableView(), {0, 1}));
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    EXPECT_EQ(subTitle("8"), "客户要求");
}

TEST_F(FillInActionsTest, remarkRowsShareTheirSectionByIndex)
{
    FillInState state = businessState();
    // Rows of type "4" share a section, with the message at index 0 and this remark at index 2.
    // The choice has to land on the tapped index and leave its neighbour at index 1 alone.
    state.flags->Is_Show_TRAVELCONTENT_Data = "拜访客户,参加培训";
    open(state);
    ASSERT_EQ(row("4", 2).title, "差旅事项说明");
    tapRowOf("4", 2);
    EXPECT_EQ(chooser()->mainDataArray, (QStringList{"拜访客户", "参加培训", "其它"}));
    ASSERT_TRUE(tapRow(chooser()->mainTableView(), {0, 0}));
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    EXPECT_EQ(subTitle("4", 2), "拜访客户");
    EXPECT_EQ(subTitle("4", 1), "请选择原因");
}

// ---------------------------------------------------------------- payment, message, department

TEST_F(FillInActionsTest, paymentIsChosenOrLeftAsItWas)
{
    open();
    tapRowOf("10");
    paymentView *pop = actions()->popView();
    ASSERT_TRUE(pop);
    EXPECT_TRUE(pop->isVisible());
    EXPECT_TRUE(page->view()->isAncestorOf(pop));
    EXPECT_EQ(pop->title_1()->text(), "请选择支付方式");
    EXPECT_EQ(pop->dataSource(), (QStringList{"网上支付", "月结"}));
    // The popup marks the type the row shows at that moment, so after a change to "月结" it opens on
    // that one.
    EXPECT_EQ(pop->seleStr(), "网上支付");

    ASSERT_TRUE(tapNamed(window.get(), "取消"));
    EXPECT_FALSE(pop->isVisible());
    EXPECT_FALSE(actions()->chooseBackTableView()->isVisible());
    EXPECT_EQ(subTitle("10"), "网上支付");

    tapRowOf("10");
    // Tapping a type chooses it and closes the popup, with no separate confirmation.
    ASSERT_TRUE(tapRow(pop->dataTableView(), {0, 1}));
    EXPECT_EQ(subTitle("10"), "月结");
    EXPECT_FALSE(pop->isVisible());
    EXPECT_FALSE(actions()->chooseBackTableView()->isVisible());

    tapRowOf("10");
    EXPECT_EQ(pop->seleStr(), "月结");
}

TEST_F(FillInActionsTest, clearedMessageBringsBackThePlaceholder)
{
    open();
    tapRowOf("4", 0);
    auto *editor = waitForTop<AP_TextEditingTwo>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->title(), "给审批部门留言");
    // With nothing written yet, the editor receives the row's placeholder as its content.
    EXPECT_EQ(editor->contentText(), "请输入留言");
    EXPECT_TRUE(editor->isEdg());
    editor->blockText("请尽快审批");
    EXPECT_EQ(subTitle("4", 0), "请尽快审批");
    EXPECT_EQ(actions()->text2(), std::optional<QString>("请尽快审批"));

    // An empty message resets the stored value to no value at all, not to an empty string, and the
    // row shows its placeholder again.
    editor->blockText("");
    EXPECT_EQ(subTitle("4", 0), "请输入留言");
    EXPECT_FALSE(actions()->text2().has_value());
}

TEST_F(FillInActionsTest, departmentChoiceIsWrittenAndReloadsTheApprovers)
{
    open();
    service().queue("App", "Get_Org_Data", orgs());
    tapRowOf("3");
    auto *tree = waitForTop<AP_Org_NameTableViewController>();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->seleStr_ID, "");
    // Choosing a department asks for its approvers at once, so the reply has to be waiting before
    // the choice is made. The request carries the chosen ORG_ID as DATA.
    service().queue("App", "Get_Org_Check_Data", approvers());
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] {
        tree->blockOrg_Name(QVariantMap{{"ORG_CHECKUSER", "总部"}, {"ORG_ID", "ORG-1"}});
    }));
    EXPECT_EQ(row("3").id, "ORG-1");
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "ORG-1"}}));
}

TEST_F(FillInActionsTest, keptPaymentViewWritesTheLastRowAndApprovalListMarksItsChoice)
{
    open();
    AP_PayView *pay = actions()->pay();
    ASSERT_TRUE(pay);
    EXPECT_FALSE(actions()->topPay()->isVisible());
    EXPECT_TRUE(page->view()->isAncestorOf(pay));
    // Lists the two types in the opposite order to the popup of row "10", so an index from one
    // does not fit the other.
    EXPECT_EQ(pay->arrayData, (QStringList{"月结", "网上支付"}));
    // Writes to the same row as the popup, although this view was never brought up.
    pay->blockPay("月结");
    EXPECT_EQ(subTitle("10"), "月结");

    AP_ApprovalTableView *approval = actions()->oneApproval();
    ASSERT_TRUE(approval);
    QStringList chosen;
    approval->arrayData = {"王建国", "赵敏"};
    QObject::connect(approval, &AP_ApprovalTableView::blockApproval, [&](const QString &name) { chosen << name; });
    actions()->twoApproval()->setVisible(true);
    approval->show();
    // The names were assigned after the list was made, so the table must read them again before a
    // row can be tapped.
    approval->tableView()->reloadData();
    ASSERT_TRUE(tapRow(approval->tableView(), {0, 1}));
    EXPECT_EQ(chosen, QStringList{"赵敏"});
    EXPECT_EQ(approval->chosenRow(), 1);
}

} // namespace

namespace {

TEST_F(FillInActionsTest, limitedReasonRowsToggleAndSevenTextHandsBackItsText)
{
    open();
    auto *limited = new AP_LimitedReason(page->view());
    limited->setGeometry(0, 0, 300, 200);
    limited->show();
    QStringList tapped;
    QObject::connect(limited, &AP_LimitedReason::blockLimited, [&](const QString &reason) { tapped << reason; });
    // Rows count from zero, so row 1 is "限制2". A second tap takes the choice back, yet the signal
    // is sent both times, which is why the text is collected twice.
    ASSERT_TRUE(tapRow(limited->footerTableView(), {0, 1}));
    EXPECT_TRUE(limited->isChosen(1));
    ASSERT_TRUE(tapRow(limited->footerTableView(), {0, 1}));
    EXPECT_FALSE(limited->isChosen(1));
    EXPECT_EQ(tapped, (QStringList{"限制2", "限制2"}));

    auto *seven = push(new AP_SevenText);
    EXPECT_EQ(seven->title(), "未接受舱位限制原因");
    QString written;
    // The text is handed over through this callback when the page is left with "返回".
    seven->blockSevenText = [&](const QString &text) { written = text; };
    seven->textView()->setFocus();
    seven->textView()->insertPlainText("航班时刻更合适");
    ASSERT_TRUE(tapNamed(window.get(), "返回"));
    EXPECT_EQ(written, "航班时刻更合适");
}

} // namespace

// ---------------------------------------------------------------- through the form's own rows

namespace {

class FillInFormTest : public FillInActionsTest
{
protected:
    // Two legs making 850 a traveller, the company's reasons, and the whole
    // business-trip set-up answered.
    AP_FillInTheOrderTableViewController *openForm()
    {
        // The legs cost 500 + 50 and 250 + 50, which makes the same 850 a traveller that open()
        // sets by hand.
        QJsonObject reply = order({leg("CA1501", "500", "50", "0", "0"), leg("CA1502", "250", "50", "0", "0")});
        // QJsonObject is a value type, so the nested objects taken out here are copies. Each must
        // be put back into its parent after the change, or the reply would keep the old rules.
        QJsonObject ret = reply.value("RET").toObject();
        QJsonObject rules = ret.value("Sys_Order_Rule").toObject();
        rules.insert("Is_Show_AccpectContent_Data", "行程临时变更,会议通知较晚");
        // The second reason itself ends in "/其它", which the slash test below needs as a listed
        // entry.
        rules.insert("Is_Show_Seat_Data", "航班时刻更合适,会议/其它");
        ret.insert("Sys_Order_Rule", rules);
        reply.insert("RET", ret);
        queueBusinessChain(reply);
        page = show(new AP_FillInTheOrderTableViewController);
        // The table must be on screen and the payment section built before rows can be tapped.
        EXPECT_TRUE(waitUntil([this] { return page->tableView()->isVisible() && sectionOf("10") >= 0; }));
        waitForIdleNetwork();
        sentBefore = service().requests().size();
        return page;
    }

    platform::TableView *table() const { return page->tableView(); }
    bool tapFormRow(const QString &type, int index = 0) { return tapRow(table(), {sectionOf(type), index}); }
    // Scrolls the row into view first, since a row off screen may have no cell to return.
    platform::TableViewCell *cellOf(const QString &type, int index = 0)
    {
        const platform::IndexPath path{sectionOf(type), index};
        table()->scrollToRowAtIndexPath(path, platform::TableView::ScrollPosition::None, false);
        return table()->cellForRowAtIndexPath(path);
    }
};

TEST_F(FillInFormTest, insuranceButtonsOfTheTravellerRowsMakeTheTotal)
{
    openForm();
    form_rows::appendTraveller(*setup()->form(), secondTraveller());
    // The traveller was added to the form alone, so the table has to reload before it has a second
    // traveller cell.
    page->reloadTable();

    auto *first = qobject_cast<AP_User_NameTableViewCell *>(cellOf("1", 0));
    ASSERT_TRUE(first);
    // The caption names flight and copies, so it picks the button of one leg within the
    // traveller's cell.
    QAbstractButton *outbound = insurance_buttons::saying(first, "国航CA1501 0份X30元▼");
    ASSERT_TRUE(outbound);
    outbound->click();
    ASSERT_TRUE(actions()->backInsurance() && actions()->backInsurance()->isVisible());
    ASSERT_TRUE(tapRow(actions()->backInsurance(), {0, 1}));

    auto *second = qobject_cast<AP_User_NameTableViewCell *>(cellOf("1", 1));
    ASSERT_TRUE(second);
    QAbstractButton *inbound = insurance_buttons::saying(second, "国航CA1502 0份X30元▼");
    ASSERT_TRUE(inbound);
    inbound->click();
    ASSERT_TRUE(tapRow(actions()->backInsurance(), {0, 2}));

    // Same sum as with the hand-set price, 2 × 850 + 30 + 60, this time reached through the
    // buttons in the cells.
    EXPECT_EQ(page->totalText(), "总金额¥1790.00");
    EXPECT_TRUE(sentSinceOpen().isEmpty());
}

// Each leg's insurance button is heard by the caption beside it, then by the
// flight and the copies it shows, before and after copies are chosen.
TEST_F(FillInFormTest, insuranceButtonsAreHeardByTheirCaptionThenTheCopiesShown)
{
    openForm();
    const struct
    {
        const char *before;
        int copies;
        const char *after;
    } legs[] = {{"国航CA1501 0份X30元▼", 1, "国航CA1501 1份X30元▼"},
                {"国航CA1502 0份X30元▼", 2, "国航CA1502 2份X30元▼"}};
    // Fetches the cell anew on every call, because choosing copies changes the captions being
    // compared.
    const auto heard = [&] { return insurance_buttons::heard(cellOf("1", 0)); };
    QStringList before, after;
    for (const auto &leg : legs) {
        before << leg.before;
        after << leg.after;
    }
    EXPECT_EQ(heard(), before);
    for (const auto &leg : legs) {
        // Searching by the old caption works in the second round too: choosing a copy for CA1501
        // leaves CA1502 at 0.
        QAbstractButton *button = insurance_buttons::saying(cellOf("1", 0), leg.before);
        ASSERT_TRUE(button) << leg.before;
        button->click();
        ASSERT_TRUE(actions()->backInsurance() && actions()->backInsurance()->isVisible());
        ASSERT_TRUE(tapRow(actions()->backInsurance(), {0, leg.copies}));
    }
    EXPECT_EQ(heard(), after);
}

TEST_F(FillInFormTest, deletingTheOnlyTravellerTotalsNothingWithTwoDecimals)
{
    openForm();
    auto *only = qobject_cast<AP_User_NameTableViewCell *>(cellOf("1", 0));
    ASSERT_TRUE(only);
    ASSERT_TRUE(only->deleter);
    ASSERT_TRUE(tapNamed(only, "删除"));
    // The traveller need not be gone when the tap returns, so the test waits for the list to
    // empty.
    EXPECT_TRUE(waitUntil([&] { return setup()->travellers().isEmpty(); }));
    EXPECT_EQ(page->totalText(), "总金额¥0.00");
    EXPECT_TRUE(sentSinceOpen().isEmpty());
}

TEST_F(FillInFormTest, paymentRowChoosesAndCancels)
{
    openForm();
    ASSERT_TRUE(tapFormRow("10"));
    paymentView *pop = actions()->popView();
    ASSERT_TRUE(pop && pop->isVisible());
    EXPECT_EQ(pop->dataSource(), (QStringList{"网上支付", "月结"}));
    ASSERT_TRUE(tapNamed(window.get(), "取消"));
    EXPECT_EQ(subTitle("10"), "网上支付");

    ASSERT_TRUE(tapFormRow("10"));
    ASSERT_TRUE(tapRow(pop->dataTableView(), {0, 1}));
    EXPECT_EQ(subTitle("10"), "月结");
    // The form and the cell are checked apart, since the cell shows the choice only once the table
    // has been refreshed.
    EXPECT_EQ(cellOf("10")->detailTextLabel()->text(), "月结");
}

TEST_F(FillInFormTest, typedOtherReasonEndingInSlashOtherIsKeptWhole)
{
    openForm();
    ASSERT_TRUE(tapFormRow("6"));
    ASSERT_TRUE(chooser());
    EXPECT_EQ(chooser()->mainDataArray, (QStringList{"航班时刻更合适", "会议/其它", "其它"}));
    // Index 2 is the chooser's own "其它", after the two company reasons.
    ASSERT_TRUE(tapRow(chooser()->mainTableView(), {0, 2}));
    auto *cell = qobject_cast<OtherTextViewCell *>(chooser()->mainTableView()->cellForRowAtIndexPath({0, 2}));
    ASSERT_TRUE(cell);
    cell->textView()->setFocus();
    cell->textView()->insertPlainText("客户/其它");
    ASSERT_TRUE(tapNamed(window.get(), "确定"));

    EXPECT_EQ(subTitle("6"), "客户/其它");
    // The cell leaves off the "/其它" ending while the form keeps the full text. Reopening has to
    // start from the form, or the ending would be lost.
    EXPECT_EQ(cellOf("6")->detailTextLabel()->text(), "客户");

    ASSERT_TRUE(tapFormRow("6"));
    EXPECT_EQ(chooser()->seleStr, "其它");
    EXPECT_EQ(chooser()->otherStr, "客户/其它");
    // A listed entry ending in "/其它" is chosen as itself.
    ASSERT_TRUE(tapRow(chooser()->mainTableView(), {0, 1}));
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    EXPECT_EQ(subTitle("6"), "会议/其它");
    ASSERT_TRUE(tapFormRow("6"));
    EXPECT_EQ(chooser()->seleStr, "会议/其它");
    EXPECT_TRUE(chooser()->otherStr.isEmpty());
}

TEST_F(FillInFormTest, messageRowOpensTheEditorAndShowsWhatWasWritten)
{
    openForm();
    ASSERT_TRUE(tapFormRow("4", 0));
    auto *editor = waitForTop<AP_TextEditingTwo>();
    ASSERT_TRUE(editor);
    editor->textView()->setFocus();
    // The editor opens with the placeholder as its content, so it is emptied first to keep that
    // text out of the message.
    editor->textView()->clear();
    editor->textView()->insertPlainText("请尽快审批");
    ASSERT_TRUE(tapRightBarButton(editor));
    ASSERT_TRUE(waitForTop<AP_FillInTheOrderTableViewController>());
    EXPECT_EQ(subTitle("4", 0), "请尽快审批");
    EXPECT_EQ(cellOf("4", 0)->detailTextLabel()->text(), "请尽快审批");
}

TEST_F(FillInFormTest, departmentRowOpensTheTree)
{
    openForm();
    // The tree asks for the departments when it opens, so the reply is queued before the tap.
    service().queue("App", "Get_Org_Data", orgs());
    ASSERT_TRUE(tapFormRow("3", 0));
    auto *tree = waitForTop<AP_Org_NameTableViewController>();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->seleStr_ID, row("3").id);
}

TEST_F(FillInFormTest, authorisationFieldStopsAtTwelve)
{
    openForm();
    auto *cell = qobject_cast<TableViewTELCell *>(cellOf("9"));
    ASSERT_TRUE(cell);
    // Typed key by key, the fourteen letters A to N are taken up to L, and M and N are refused.
    type(cell->textFild, "ABCDEFGHIJKLMN");
    EXPECT_EQ(cell->textFild->text(), "ABCDEFGHIJKL");
    actions()->hideKeyBoard();
    EXPECT_EQ(subTitle("9"), "ABCDEFGHIJKL");
}

TEST_F(FillInFormTest, theAuthorisationNumberGoesIntoTheFormAndItsClearButtonEmptiesIt)
{
    openForm();
    auto *cell = qobject_cast<TableViewTELCell *>(cellOf("9"));
    ASSERT_TRUE(cell);
    type(cell->textFild, "AB123");
    actions()->hideKeyBoard();
    EXPECT_EQ(setup()->form()->value(booking::Kind::AuthorisationNumber), "AB123");
    EXPECT_EQ(subTitle("9"), "AB123");

    // The button empties the field and the stored number together, without editing having to end
    // first.
    ASSERT_TRUE(tapNamed(cell, "清除"));
    EXPECT_EQ(cell->textFild->text(), "");
    EXPECT_EQ(setup()->form()->value(booking::Kind::AuthorisationNumber), "");
    EXPECT_EQ(subTitle("9"), "");
}

TEST_F(FillInFormTest, headerAddButtonOpensThePicker)
{
    openForm();
    // The header can be fetched only while its section is on screen.
    table()->scrollToRowAtIndexPath({sectionOf("1"), 0}, platform::TableView::ScrollPosition::None, false);
    auto *header = qobject_cast<FillInTravellerHeaderView *>(table()->headerViewForSection(sectionOf("1")));
    ASSERT_TRUE(header);
    ASSERT_TRUE(tapNamed(header, "添加乘机人"));
    auto *picker = waitForTop<AP_User_NameTableViewController>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->titleName, "请选择乘机人");
    EXPECT_EQ(picker->mainUserArray.size(), 1);
}

TEST_F(FillInFormTest, travellerRowOpensTheEditor)
{
    openForm();
    ASSERT_TRUE(tapFormRow("1"));
    auto *editor = waitForTop<AP_UserControllerViewController>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->userDict.value("userID").toString(), "U-1001");
}

TEST_F(FillInFormTest, approverRowOpensItsLevelsList)
{
    openForm();
    // Index 0 of this section is the department, so the first approval level sits at index 1 and
    // the section needs at least two rows.
    ASSERT_GE(setup()->form()->rowCount(sectionOf("3")), 2);
    ASSERT_TRUE(tapFormRow("3", 1));
    PopTableView *list = nullptr;
    // The list opens inside the window rather than as a new page, so it is looked for among the
    // window's children until it appears.
    ASSERT_TRUE(waitUntil([&] {
        list = window->findChild<PopTableView *>();
        return list != nullptr;
    }));
    EXPECT_EQ(list->title_1()->text(), "选择审批人");
    EXPECT_EQ(list->dataSource(), QStringList{"王建国"});
}

} // namespace
