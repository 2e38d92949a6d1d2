/*
 * Walks the booking of a train ticket through the real pages, from the train list over the fill-in
 * page to the confirm page and the result. The helpers openFillIn and openConfirm queue the
 * service replies first and then show the page, since showing it starts the requests; the tests
 * tap, read labels and cells, and compare the parameters that were sent. The pages share state
 * through two stored documents, the code in trainStrCode.sql that travels as CODE and the trip
 * nature in train_Typ.plist, so both are written before a page opens. Amounts rest on one fare of
 * 553.5 plus a fee of 5 for a traveller.
 */
#include "booking/train_OrderThreeTableViewCell.h"
#include "train/TrainListViewController.h"
#include "train/TrainSearchForm.h"
#include "train/Train_ReservationSuccessViewController.h"
#include "train/confirmTrainOrderViewController.h"
#include "train/confirm_OrderTwoTableViewCell.h"
#include "train/fillInTrain_OrderViewController.h"
#include "train/train_OrderOneTableViewCell.h"
#include "train/train_OrderTwoTableViewCell.h"
#include "train/train_numViewController.h"

#include "support/ScreenTest.h"

#include "pickers/ApproverLevels.h"
#include "platform/Clock.h"
#include "platform/Documents.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "travellers/AP_UserControllerViewController.h"
#include "travellers/AP_User_NameTableViewController.h"
#include "ui/Button.h"
#include "ui/ContactPhoneCell.h"
#include "ui/PopTableView.h"

#include <QApplication>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

class TrainBookingPagesTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Today is pinned to the departure date used in trainReply, which is why the journey row
        // can be expected to say 今日. TearDown resets the clock so that the date doesn't leak into
        // other tests.
        platform::Clock::setFixedNow(QDateTime(QDate(2027, 5, 8), QTime(9, 0)));
        signIn("U-7");
        // The fill-in and confirm pages aren't handed this code by the tests. They pick it up from
        // the document, and it comes back as CODE "TQ7" in their requests.
        platform::Documents::writeText("trainStrCode.sql", "TQ7");
        setNature("因公");
    }
    void TearDown() override
    {
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    static void setNature(const QString &nature)
    {
        // The nature is stored as a list with a single entry, not as a bare string.
        platform::Documents::writePropertyList("train_Typ.plist", QVariantList{nature});
    }

    static QJsonObject payType(const QString &name, const QString &payer, const QString &id)
    {
        return {{"PT_NAME", name}, {"PT_G_OR_S", payer}, {"PT_RE_ID", id}};
    }
    static QJsonObject trainReply(const QString &isCheck = "1")
    {
        // EART_DATA holds ticket kinds split by "|", with a type, a name, a price and the tickets
        // left in each. The middle one has "-" for a price and is dropped, so 二等座 and 一等座 remain.
        // The duration of 270 is in minutes, matching 07:00 to 11:30. One payment type is paid by
        // the company and one by the person, so the trip nature decides which of them is offered.
        return ret(QJsonObject{
            {"number", "G1"},
            {"F_name", "北京南"},
            {"T_name", "上海虹桥"},
            {"F_time", "07:00"},
            {"T_time", "11:30"},
            {"IDATE", "2027-05-08"},
            {"duration", "270"},
            {"User_Name", "李雷"},
            {"User_ID", "E-1"},
            {"User_Type", "身份证"},
            {"User_No", "110101199001011234"},
            {"Org_Name", "研发部"},
            {"Org_Id", "ORG-1"},
            {"Sys_Customer_Link", QJsonObject{{"SL_PHONE", "13911110101"}, {"SL_EMAIL", "l@x.example"}}},
            {"Is_Check", isCheck},
            {"Service_Fee", "5"},
            {"EART_DATA", "O,二等座,553.5,20|P,特等座,-,0|M,一等座,933,2"},
            {"Sys_PayMent", QJsonArray{payType("网上支付", "公司支付", "R1"), payType("个人网付", "个人支付", "R3")}},
        });
    }
    static QJsonObject approver(const QString &name, const QString &level, const QString &isDefault)
    {
        // ORG_CHECK_NO is the approval level, and ORG_ISDEFAULT "1" makes the approver the level's
        // choice from the start. With "0" the level stays unchosen until someone picks from its
        // list.
        return {{"ORG_CHECKUSER_NAME", name},   {"ORG_CHECK_NO", level}, {"ORG_ISDEFAULT", isDefault},
                {"ORG_CHECKUSER", "U-" + name}, {"ORG_ID", "ORG-1"},     {"ORG_RUL", "R"}};
    }
    static QJsonObject approvers(const QJsonArray &list) { return ret(QJsonObject{{"Sys_Org_Check", list}}); }

    fillInTrain_OrderViewController *openFillIn(const QJsonObject &train = trainReply(),
                                                const QJsonObject &levels = approvers({approver("王审", "1", "1"),
                                                                                       approver("赵审", "2", "0")}))
    {
        // The three replies are queued together because the page goes on by itself: the train
        // reply names the booker and the department, and the cost centre and the approvers are
        // then asked for. With the default approvers level 1 is chosen and level 2 is open, so 下一步
        // stops until 赵审 has been picked.
        service().queue("TrainApp", "Get_Train_Order_Data", train);
        service().queue("App", "Get_Passenger_Data",
                        ret(QJsonObject{{"Sys_Link_User_Data",
                                         QJsonArray{QJsonObject{{"USER_UID", "E-1"},
                                                                {"USER_CONSTCENTERID", "CC-1"},
                                                                {"USER_CONSTCENTERNAME", "研发中心"}}}}}));
        service().queue("App", "Get_Org_Check_Data", levels);
        auto *page = new fillInTrain_OrderViewController;
        page->setTrain_fillStr("G1");
        // The count is taken before the page shows, since a test may open the page more than once
        // and the total keeps growing. Waiting for one more than this works whichever of the two
        // later requests goes first.
        const int centres = service().count("Get_Passenger_Data");
        // A null result tells the caller that the approvers' reply didn't come; callers assert on
        // it before they use the page.
        if (!waitForReplies("Get_Org_Check_Data", [&] { show(page); }))
            return nullptr;
        testing_support::waitUntil([&] { return service().count("Get_Passenger_Data") > centres; });
        return page;
    }

    // The ticket kind's radio button in the seat row.
    static void chooseSeat(fillInTrain_OrderViewController *page, int kind)
    {
        // The seat row is scrolled into view so that its cell can be asked for. A failed ASSERT
        // leaves this helper only, and the test goes on with no ticket chosen. Kind 0 is 二等座 at
        // 553.5.
        page->tableView()->scrollToRowAtIndexPath({1, 0}, platform::TableView::ScrollPosition::Top, false);
        auto *seats = dynamic_cast<train_OrderTwoTableViewCell *>(page->tableView()->cellForRowAtIndexPath({1, 0}));
        ASSERT_NE(seats, nullptr);
        testing_support::tap(seats->choiceButtons.value(kind));
    }

    static QJsonObject cachedReply(const QString &isCheck, const QJsonArray &steps, int passengers = 2)
    {
        // Each passenger costs 553.5 plus 5, so the default two come to 1117.0, and a count of 0
        // gives an empty list for the case of an order without passengers.
        QJsonArray list;
        for (int i = 0; i < passengers; ++i)
            list.append(QJsonObject{{"TP_PE_NAME", QStringLiteral("乘客%1").arg(i)},
                                    {"TP_ORG_NAME", "研发部"},
                                    {"TP_PE_CLASS", "身份证"},
                                    {"TP_PE_NO", "110101199001011234"},
                                    {"TP_SEATNAME", "二等座"},
                                    {"TP_PRICE", "553.5"},
                                    {"TP_PE_SERVICE_FEE", "5"}});
        return ret(QJsonObject{
            {"number", "G1"},
            {"F_name", "北京南"},
            {"T_name", "上海虹桥"},
            {"IDATE", "2027-05-09"},
            {"duration", "125"},
            {"Is_Check", isCheck},
            {"Sys_Train_Passengers", list},
            {"Sys_Order_Check_Ex", steps},
            {"Sys_Order_Check", QJsonObject{{"CHECK_ORG_NAME", "研发部"}, {"CHECK_CONTENT", "请批"}}},
            {"Sys_Train_Order",
             QJsonObject{{"TR_LINK_PHONE", "13911110101"}, {"TR_CONTENT", ""}, {"TR_PAY_MENTT", "网上支付"}}},
        });
    }
    static QJsonObject step(const QString &index, const QString &name)
    {
        // The index is the approval level, sent as text; steps may come in any order and may share
        // a level.
        return {{"CHECKEX_INDEX", index}, {"CHECKEX_USER_NAME", name}};
    }
    confirmTrainOrderViewController *openConfirm(const QJsonObject &reply)
    {
        // The reply waits in the queue before the page is shown, because showing it sends the
        // request.
        service().queue("TrainApp", "Get_Cache_Data", reply);
        auto *page = new confirmTrainOrderViewController;
        if (!waitForReplies("Get_Cache_Data", [&] { show(page); }))
            return nullptr;
        return page;
    }
    static QString detail(platform::TableView *table, const platform::IndexPath &path)
    {
        table->scrollToRowAtIndexPath(path, platform::TableView::ScrollPosition::Middle, false);
        platform::TableViewCell *cell = table->cellForRowAtIndexPath(path);
        return cell ? cell->detailTextLabel()->text() : QStringLiteral("<none>");
    }
};

TEST_F(TrainBookingPagesTest, FillInAsksForTheTrainThenTheCostCentreAndTheApprovers)
{
    auto *page = openFillIn();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "填写订单");
    // The train number travels as SEAT, while CODE comes from the stored document.
    EXPECT_EQ(service().last("Get_Train_Order_Data")->params(), (QJsonObject{{"SEAT", "G1"}, {"CODE", "TQ7"}}));
    EXPECT_EQ(service().last("Get_Passenger_Data")->params(), QJsonObject{});
    // ORG-1 is the booker's department in the train reply, so this request can't be made before
    // that reply has been read.
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "ORG-1"}}));
    // The request for the cost centre may have gone out before its answer was applied, so the
    // value itself is waited for.
    testing_support::waitUntil(
        [&] { return page->fillIn()->form()->travellers().value(0).value("orgCenterID").toString() == "CC-1"; });
    EXPECT_EQ(page->fillIn()->form()->travellers().value(0).value("orgCenterID"), "CC-1");

    platform::TableView *table = page->tableView();
    EXPECT_EQ(page->fillIn()->params().value("Is_Check"), "1");
    EXPECT_EQ(page->numberOfSections(table), 8);
    // One row for the department and one for each of the two approval levels.
    EXPECT_EQ(page->numberOfRowsInSection(table, 4), 3);
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {1, 0}), 88); // the "-" kind is not offered
    EXPECT_EQ(detail(table, {4, 0}), "研发部");
    EXPECT_EQ(detail(table, {4, 1}), "王审");
    // Level 2 has approvers but no default among them, so its row exists and stays empty.
    EXPECT_EQ(detail(table, {4, 2}), "");
    // On a business trip the type paid by the company is the one preselected.
    EXPECT_EQ(detail(table, {7, 0}), "网上支付");

    table->scrollToRowAtIndexPath({0, 0}, platform::TableView::ScrollPosition::Top, false);
    auto *journey = dynamic_cast<train_OrderOneTableViewCell *>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(journey, nullptr);
    EXPECT_EQ(journey->train_One_dateLab->text(), "2027年05月08日 今日 开");
    // 270 minutes are 4 times 60 and 30 more.
    EXPECT_EQ(journey->train_One_TimeLabe->text(), "4小时30分");
    EXPECT_TRUE(testing_support::tapNamed(journey, "经停"));
    service().queue("TrainApp", "Query_Tarin_Code", ret(QJsonObject{{"Train_Station", QJsonArray{}}}));
    auto *stops = waitForTop<train_numViewController>();
    ASSERT_NE(stops, nullptr);
    EXPECT_EQ(stops->train_shiftStr(), "G1");
}

TEST_F(TrainBookingPagesTest, TheJourneyRowIsReadByItsTexts)
{
    // Both pages show the journey in row {0, 0}. Its accessible names are what a screen reader
    // would speak, so they must hold the texts themselves, and none may start with "train_" like
    // the members' names.
    const auto readsItsTexts = [](platform::TableView *table) {
        table->scrollToRowAtIndexPath({0, 0}, platform::TableView::ScrollPosition::Top, false);
        const QStringList names = testing_support::accessibleNames(table->cellForRowAtIndexPath({0, 0}));
        for (const char *text : {"G1", "北京南", "上海虹桥"})
            EXPECT_TRUE(names.contains(QString::fromUtf8(text))) << names.join('|').toStdString();
        EXPECT_TRUE(names.filter(QRegularExpression("^train_")).isEmpty()) << names.join('|').toStdString();
    };
    auto *fill = openFillIn();
    ASSERT_NE(fill, nullptr);
    readsItsTexts(fill->tableView());
    auto *confirm = openConfirm(cachedReply("1", {}));
    ASSERT_NE(confirm, nullptr);
    readsItsTexts(confirm->tableView());
}

TEST_F(TrainBookingPagesTest, TravellerRowsMaskTheWholeDocumentAndDeleteUpdatesTheTotal)
{
    auto *page = openFillIn();
    ASSERT_NE(page, nullptr);
    // A traveller is already there, but without a ticket kind there is no price, and the total
    // stays at zero.
    EXPECT_EQ(page->amountLabel()->text(), "总金额 ¥0.0");
    chooseSeat(page, 0);
    EXPECT_EQ(page->amountLabel()->text(), "总金额 ¥558.5");
    platform::TableView *table = page->tableView();
    table->scrollToRowAtIndexPath({2, 0}, platform::TableView::ScrollPosition::Top, false);
    auto *row = dynamic_cast<train_OrderThreeTableViewCell *>(table->cellForRowAtIndexPath({2, 0}));
    ASSERT_NE(row, nullptr);
    // This page puts two spaces between the document type and the number; the confirm page puts
    // one.
    EXPECT_EQ(row->train_orderThree_Certificate->text(), "身份证  11010119900101****");
    testing_support::tap(row->train_orderTree_deleteBtn);
    // Deleting the last traveller brings the total back to zero although the ticket kind stays
    // chosen. For that reason the next tap complains about the traveller and not about the ticket,
    // and nothing is cached.
    EXPECT_TRUE(page->fillIn()->form()->travellers().isEmpty());
    EXPECT_EQ(page->amountLabel()->text(), "总金额 ¥0.0");
    EXPECT_TRUE(testing_support::tapNamed(page->view(), "下一步"));
    EXPECT_EQ(nextAlertTitle(), "请选择乘车人");
    EXPECT_EQ(service().count("Add_Cache_Data"), 0);
}

TEST_F(TrainBookingPagesTest, TravellersComeFromThePickerAndTheEditor)
{
    auto *page = openFillIn();
    ASSERT_NE(page, nullptr);
    chooseSeat(page, 0);
    service().queue("App", "Get_Customer_CR_ISSELECT", ret(QJsonObject{{"DATA", "0"}}));
    // The picker asks through the same method as the cost centre, so this reply is queued after
    // openFillIn has finished with its own. Queued earlier, the two could be taken in the wrong
    // order.
    service().queue(
        "App", "Get_Passenger_Data",
        ret(QJsonObject{{"Sys_Link_User_Data",
                         QJsonArray{QJsonObject{{"USER_UID", "E-2"},
                                                {"USER_NAME", "韩梅梅"},
                                                {"USER_ORGNAME", "研发部"},
                                                {"USER_ORGID", "ORG-1"},
                                                {"Sys_User_NO", "0,韩梅梅,身份证,110101199202021234,2035-01-01"}}}}}));
    ASSERT_TRUE(waitForReplies("Get_Passenger_Data",
                               [&] { EXPECT_TRUE(testing_support::tapNamed(page->view(), "添加乘车人")); }));
    auto *picker = waitForTop<AP_User_NameTableViewController>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->mainUserArray.size(), 1);
    ASSERT_TRUE(testing_support::tapNamed(picker->view(), "韩梅梅"));
    // The two trailing spaces are part of the name looked up, and the search covers the whole
    // window instead of the picker's view.
    ASSERT_TRUE(testing_support::tapNamed(window.get(), "确定  "));
    EXPECT_EQ(page->fillIn()->form()->travellers().size(), 2);
    // Two travellers at 558.5 each.
    EXPECT_EQ(page->amountLabel()->text(), "总金额 ¥1117.0");

    // The fill-in page has to be on top again before its row is tapped.
    ASSERT_EQ(waitForTop<fillInTrain_OrderViewController>(), page) << "确定 goes back";
    ASSERT_TRUE(testing_support::tapRow(page->tableView(), {2, 1}));
    auto *editor = waitForTop<AP_UserControllerViewController>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->isType, "因公");
    EXPECT_EQ(editor->showMoreDataStr.value_or(""), "Allow");
    EXPECT_EQ(editor->userDict.value("userName"), "韩梅梅");
    // Calling the block directly stands for saving in the editor. The editor was opened from row 1
    // of the travellers, and the entry at index 1 is the one that takes the new name.
    editor->block_User({}, QJsonObject{{"userName", "韩梅"}, {"userID", "E-2"}});
    EXPECT_EQ(page->fillIn()->form()->travellers().at(1).value("userName"), "韩梅");
}

TEST_F(TrainBookingPagesTest, NextKeepsTheOrderAndOpensTheConfirmPage)
{
    auto *page = openFillIn();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(testing_support::tapNamed(page->view(), "下一步"));
    EXPECT_EQ(nextAlertTitle(), "请选择车票");
    // The alert is dismissed so that the next title is read from a new one. The first tap stops at
    // the missing ticket although the approver is missing too; the approver comes up once a ticket
    // is chosen.
    platform::Alert::dismissAll();
    chooseSeat(page, 0);
    EXPECT_TRUE(testing_support::tapNamed(page->view(), "下一步"));
    EXPECT_EQ(nextAlertTitle(), "请选择审批人");
    platform::Alert::dismissAll();
    // The second level's row, and "赵审" in its list.
    ASSERT_TRUE(testing_support::tapRow(page->tableView(), {4, 2}));
    PopTableView *list = nullptr;
    // The list appears as a child of the window and not of the page, so it is searched for there
    // until it turns up.
    testing_support::waitUntil([&] { return (list = window->findChild<PopTableView *>()) != nullptr; });
    ASSERT_NE(list, nullptr);
    // The list offers the approvers of the tapped level alone; 王审 belongs to level 1 and is
    // absent.
    ASSERT_EQ(list->dataSource(), QStringList{"赵审"});
    ASSERT_TRUE(testing_support::tapRow(list->dataTableView(), {0, 0}));
    EXPECT_EQ(detail(page->tableView(), {4, 2}), "赵审");

    service().queue("TrainApp", "Add_Cache_Data", ret(QJsonObject{{"DATA", "1"}}));
    // Once the cache is accepted the confirm page opens and asks for the cached order by itself,
    // so its reply is queued before the tap.
    service().queue("TrainApp", "Get_Cache_Data", cachedReply("1", {}));
    ASSERT_TRUE(
        waitForReplies("Add_Cache_Data", [&] { EXPECT_TRUE(testing_support::tapNamed(page->view(), "下一步")); }));
    const QJsonObject params = service().last("Add_Cache_Data")->params();
    EXPECT_EQ(params.value("CODE"), "TQ7");
    EXPECT_EQ(params.value("SEAT"), "G1");
    EXPECT_EQ(params.value("Is_Check"), "1");
    const QJsonArray levels = params.value("Sys_Org_Check").toArray();
    // The levels go out in ascending order, the default of level 1 first and then the one picked
    // for level 2.
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(levels.at(0).toObject().value("ORG_CHECKUSER_NAME"), "王审");
    EXPECT_EQ(levels.at(1).toObject().value("ORG_CHECKUSER_NAME"), "赵审");
    const QJsonObject order = params.value("Sys_Train_Order").toObject();
    EXPECT_EQ(order.value("TR_SHOULD_FEE"), "558.5");
    EXPECT_EQ(order.value("TR_LINK_PHONE"), "13911110101");
    // The cost centre reached the passenger through the separate reply that openFillIn waits for.
    EXPECT_EQ(params.value("Sys_Train_Passengers").toArray().at(0).toObject().value("TP_COST_ID"), "CC-1");
    EXPECT_NE(waitForTop<confirmTrainOrderViewController>(), nullptr);
}

TEST_F(TrainBookingPagesTest, PrivateTripSendsAnUnchosenLevelAsItsNumber)
{
    // The nature is changed before the page opens, because it decides the sections, the payment
    // types and the flag that is sent.
    setNature("因私");
    auto *page = openFillIn(trainReply("1"), approvers({approver("王审", "1", "1"), approver("赵审", "2", "0")}));
    ASSERT_NE(page, nullptr);
    // The train reply asks for approval, but on a private trip the two approval sections are left
    // out and Is_Check goes out as "0".
    EXPECT_EQ(page->numberOfSections(page->tableView()), 6);
    chooseSeat(page, 0);
    service().queue("TrainApp", "Add_Cache_Data", ret(QJsonObject{{"DATA", "1"}}));
    service().queue("TrainApp", "Get_Cache_Data", cachedReply("0", {}));
    ASSERT_TRUE(
        waitForReplies("Add_Cache_Data", [&] { EXPECT_TRUE(testing_support::tapNamed(page->view(), "下一步")); }));
    const QJsonObject params = service().last("Add_Cache_Data")->params();
    EXPECT_EQ(params.value("Is_Check"), "0");
    const QJsonArray levels = params.value("Sys_Org_Check").toArray();
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(levels.at(0).toObject().value("ORG_CHECKUSER_NAME"), "王审");
    // The open level 2 doesn't stop a private trip. Its place in the list is taken by the level as
    // a JSON number, while level 1 is still sent as an object. The type is checked first because
    // toInt would also give a plain 0 for a value that isn't a number.
    EXPECT_TRUE(levels.at(1).isDouble());
    EXPECT_EQ(levels.at(1).toInt(), 2);
    EXPECT_EQ(params.value("Sys_Train_Order").toObject().value("TR_PAY_TYPE"), "个人支付");
}

TEST_F(TrainBookingPagesTest, AnApproverGoesWithTheFieldsTheServiceSent)
{
    // No "ORG_ID", and a null "ORG_RUL": neither goes with the approver.
    const QJsonObject partial{
        {"ORG_CHECKUSER_NAME", "王审"}, {"ORG_CHECK_NO", "1"}, {"ORG_ISDEFAULT", "1"}, {"ORG_CHECKUSER", "U-王审"}};
    QJsonObject withNull = partial;
    withNull.insert("ORG_RUL", QJsonValue::Null);
    // Both levels have a default, so nothing stops the order. The flag "0" hides the approval
    // rows, yet the approvers are still loaded and sent.
    auto *page = openFillIn(trainReply("0"), approvers({withNull, approver("赵审", "2", "1")}));
    ASSERT_NE(page, nullptr);
    chooseSeat(page, 0);
    // A refusal is enough here, as the parameters alone are compared and the confirm page needn't
    // open.
    service().queue("TrainApp", "Add_Cache_Data", ret(QJsonObject{}, "0"));
    ASSERT_TRUE(
        waitForReplies("Add_Cache_Data", [&] { EXPECT_TRUE(testing_support::tapNamed(page->view(), "下一步")); }));
    const QJsonArray levels = service().last("Add_Cache_Data")->params().value("Sys_Org_Check").toArray();
    ASSERT_EQ(levels.size(), 2);
    // Comparing whole objects proves that neither field was added as an empty string or as null.
    EXPECT_EQ(levels.at(0).toObject(), partial);
    EXPECT_EQ(levels.at(1).toObject(), approver("赵审", "2", "1"));
}

TEST_F(TrainBookingPagesTest, OnlyAnAcceptedCacheOpensTheConfirmPage)
{
    // One reply is refused with a text of its own; the other has FAG "1" but brings no data. Both
    // count as failure and show the page's own title instead of 失败, so the flag alone doesn't open
    // the confirm page.
    const QJsonObject replies[] = {ret(QJsonObject{{"DATA", "0"}}, "0", "失败"), {{"FAG", "1"}, {"Error", ""}}};
    for (const QJsonObject &reply : replies) {
        auto *page = openFillIn(trainReply("0"), approvers({approver("王审", "1", "1")}));
        ASSERT_NE(page, nullptr);
        chooseSeat(page, 0);
        service().queue("TrainApp", "Add_Cache_Data", reply);
        ASSERT_TRUE(
            waitForReplies("Add_Cache_Data", [&] { EXPECT_TRUE(testing_support::tapNamed(page->view(), "下一步")); }));
        EXPECT_EQ(nextAlertTitle(), "对不起,生成订单失败");
        EXPECT_EQ(topPage(), page);
        // The button works again after a failure, so the order can be sent once more without
        // reopening the page.
        EXPECT_TRUE(page->nextButton()->isEnabled());
        platform::Alert::dismissAll();
    }
}

TEST_F(TrainBookingPagesTest, NextSendsOnceUntilTheOutcome)
{
    auto *page = openFillIn(trainReply("0"), approvers({approver("王审", "1", "1")}));
    ASSERT_NE(page, nullptr);
    chooseSeat(page, 0);
    service().queue("TrainApp", "Add_Cache_Data", ret(QJsonObject{}, "0"), 300);
    ASSERT_TRUE(waitForReplies("Add_Cache_Data", [&] {
        // Three taps fall into the time before the reply is handled. The first sends and disables
        // the button, and the others change nothing, though tapNamed still finds the button and
        // returns true.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(testing_support::tapNamed(page->view(), "下一步"));
        // This has to be checked inside the action; after the wait the reply has already enabled
        // the button again.
        EXPECT_FALSE(page->nextButton()->isEnabled());
    }));
    EXPECT_EQ(service().count("Add_Cache_Data"), 1);
    EXPECT_TRUE(page->nextButton()->isEnabled());
}

TEST_F(TrainBookingPagesTest, APhoneStillBeingTypedIsSent)
{
    auto *page = openFillIn(trainReply("0"), approvers({approver("王审", "1", "1")}));
    ASSERT_NE(page, nullptr);
    chooseSeat(page, 0);
    page->tableView()->scrollToRowAtIndexPath({3, 0}, platform::TableView::ScrollPosition::Middle, false);
    auto *contact = dynamic_cast<ContactPhoneCell *>(page->tableView()->cellForRowAtIndexPath({3, 0}));
    ASSERT_NE(contact, nullptr);
    platform::TextField *field = contact->textFileRight();
    field->setFocus();
    field->clear();
    testing_support::type(field, "13800000000");
    // Without the focus the phone might have been taken over when editing ended, and the check
    // below would prove nothing about a field still being edited.
    ASSERT_TRUE(field->hasFocus());
    service().queue("TrainApp", "Add_Cache_Data", ret(QJsonObject{}, "0"));
    ASSERT_TRUE(
        waitForReplies("Add_Cache_Data", [&] { EXPECT_TRUE(testing_support::tapNamed(page->view(), "下一步")); }));
    EXPECT_EQ(service().last("Add_Cache_Data")->params().value("Sys_Train_Order").toObject().value("TR_LINK_PHONE"),
              "13800000000");
}

TEST_F(TrainBookingPagesTest, ListRowWithSeatsOpensTheFillInForThatTrain)
{
    service().queue("TrainApp", "Query_Tarin_Data",
                    ret(QJsonObject{{"strCode", "TQ7"},
                                    {"Train_App", QJsonArray{QJsonObject{{"number", "G5"}, {"name", "二等座"}}}}}));
    auto *list = new TrainListViewController;
    list->setParameterDict(
        {{"SCITY", "北京"}, {"ECITY", "上海"}, {"DATE", "2027-05-08"}, {"DescType", "2"}, {"Desc", "1"}});
    list->setF_date("2027年05月08日 周六");
    ASSERT_TRUE(waitForReplies("Query_Tarin_Data", [&] { show(list); }));
    // The fill-in page asks for its train as soon as it opens, so this reply is queued before the
    // row is tapped.
    service().queue("TrainApp", "Get_Train_Order_Data", trainReply());
    ASSERT_TRUE(testing_support::tapRow(list->table(), {0, 0}));
    auto *fill = waitForTop<fillInTrain_OrderViewController>();
    ASSERT_NE(fill, nullptr);
    // The number comes from the tapped row: the queued train reply says G1, and the page still
    // holds G5.
    EXPECT_EQ(fill->train_fillStr(), "G5");
}

TEST_F(TrainBookingPagesTest, ConfirmShowsApproversByLevelAndTheTotal)
{
    // The steps come unsorted, and two share level 1. They are shown by level, and within level 1
    // the later step wins, so the rows read 钱审 and then 赵审, and the fourth row has no detail.
    auto *page = openConfirm(cachedReply("1", {step("2", "赵审"), step("1", "王审"), step("1", "钱审")}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "确认订单");
    EXPECT_EQ(service().last("Get_Cache_Data")->params(), (QJsonObject{{"CODE", "TQ7"}}));
    platform::TableView *table = page->tableView();
    EXPECT_EQ(page->numberOfSections(table), 8);
    EXPECT_EQ(page->numberOfRowsInSection(table, 4), 4);
    EXPECT_EQ(detail(table, {4, 0}), "研发部");
    EXPECT_EQ(detail(table, {4, 1}), "钱审");
    EXPECT_EQ(detail(table, {4, 2}), "赵审");
    EXPECT_EQ(detail(table, {4, 3}), "");
    // Two passengers at 553.5 plus 5, the same sum the fill-in page shows for two travellers.
    EXPECT_EQ(page->amountLabel()->text(), "总金额 ¥1117.0");
    table->scrollToRowAtIndexPath({1, 0}, platform::TableView::ScrollPosition::Top, false);
    auto *seat = dynamic_cast<confirm_OrderTwoTableViewCell *>(table->cellForRowAtIndexPath({1, 0}));
    ASSERT_NE(seat, nullptr);
    // The price is shown for one ticket with the number of tickets beside it. The fee was sent as
    // "5" and is shown as 5.0.
    EXPECT_EQ(seat->confirm_OrderTwo_moneyLab->accessibleName(), "¥ 553.5+5.0(手续费)");
    EXPECT_EQ(seat->confirm_OrderTwo_numLab->text(), "x 2张");
    table->scrollToRowAtIndexPath({2, 0}, platform::TableView::ScrollPosition::Top, false);
    auto *passenger = dynamic_cast<train_OrderThreeTableViewCell *>(table->cellForRowAtIndexPath({2, 0}));
    ASSERT_NE(passenger, nullptr);
    EXPECT_EQ(passenger->train_orderThree_Certificate->text(), "身份证 11010119900101****");
    EXPECT_FALSE(passenger->train_orderTree_deleteBtn->isVisible());
}

TEST_F(TrainBookingPagesTest, ConfirmWithoutAReplyOrApprovalShowsLess)
{
    struct Case
    {
        QJsonObject reply;
        int sections;
        QString total;
    };
    // The first order needs no approval, so its step is ignored and two sections fall away. The
    // second needs approval but has no passengers, which keeps the sections and leaves the total
    // at "0" without a decimal. The third is a failed reply, which looks like an empty order
    // without approval.
    const Case cases[] = {
        {cachedReply("0", {step("1", "王审")}), 6, "总金额 ¥1117.0"},
        {cachedReply("1", {}, 0), 8, "总金额 ¥0"},
        {{{"FAG", "0"}, {"Error", "x"}}, 6, "总金额 ¥0"},
    };
    for (const Case &c : cases) {
        auto *page = openConfirm(c.reply);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->numberOfSections(page->tableView()), c.sections);
        EXPECT_EQ(page->amountLabel()->text(), c.total);
        // Steps may be kept only where the approval sections show. This catches the first case,
        // whose reply does bring a step.
        EXPECT_TRUE(page->order().checkSteps.isEmpty() || c.sections == 8);
    }
}

TEST_F(TrainBookingPagesTest, ConfirmSendsTheTripTypeAndHandlesEachOutcome)
{
    struct Case
    {
        // No value means that the stored nature is removed, which isn't the same as storing an
        // empty one.
        std::optional<QString> nature;
        QString type;
        QJsonObject reply;
        QString alert; // empty: the result page opens
    };
    // 因公 is sent as "1", 因私 as "2", and a missing document counts as "2" too. The outcome depends
    // on Fag inside the data: "1" makes Content the order's identifier, "0" makes it the message
    // to show, and without Fag the text is 未知错误 and Content is ignored.
    const Case cases[] = {
        {QStringLiteral("因公"), "1", ret(QJsonObject{{"Fag", "1"}, {"Content", "TO-9"}}), ""},
        {QStringLiteral("因私"), "2", ret(QJsonObject{{"Fag", "0"}, {"Content", "余票不足,请重新预订"}}),
         "余票不足,请重新预订"},
        {std::nullopt, "2", ret(QJsonObject{{"Content", "x"}}), "未知错误"},
    };
    for (const Case &c : cases) {
        // The document is written or removed before the page opens, so that a round doesn't
        // inherit the nature of the one before.
        if (c.nature)
            setNature(*c.nature);
        else
            platform::Documents::remove("train_Typ.plist");
        auto *page = openConfirm(cachedReply("0", {}));
        ASSERT_NE(page, nullptr);
        service().queue("TrainApp", "Add_Order_Data", c.reply);
        ASSERT_TRUE(waitForReplies("Add_Order_Data",
                                   [&] { EXPECT_TRUE(testing_support::tapNamed(page->view(), "确认预定")); }));
        EXPECT_EQ(service().last("Add_Order_Data")->params(), (QJsonObject{{"TYPE", c.type}, {"CODE", "TQ7"}}));
        if (c.alert.isEmpty()) {
            auto *result = waitForTop<Train_ReservationSuccessViewController>();
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->contentStr, "TO-9");
            // The result page loads the placed order by that identifier.
            EXPECT_TRUE(testing_support::waitUntil([&] { return service().count("Get_Order_Detail") > 0; }));
            EXPECT_EQ(service().last("Get_Order_Detail")->params(), (QJsonObject{{"DATA", "TO-9"}}));
        } else {
            EXPECT_EQ(nextAlertTitle(), c.alert);
            EXPECT_EQ(topPage(), page);
            // A failed order leaves the page on top with a working button, and the alert is
            // cleared so that the next round reads its own.
            EXPECT_TRUE(page->nextButton()->isEnabled());
            platform::Alert::dismissAll();
        }
    }
}

TEST_F(TrainBookingPagesTest, ConfirmPlacesOneOrderPerTap)
{
    auto *page = openConfirm(cachedReply("0", {}));
    ASSERT_NE(page, nullptr);
    service().queue("TrainApp", "Add_Order_Data", ret(QJsonObject{{"Fag", "0"}, {"Content", "稍后再试"}}), 300);
    ASSERT_TRUE(waitForReplies("Add_Order_Data", [&] {
        // The taps come before the reply is handled, and a second request here would place a
        // second order. The count is read after the reply, when a late one would show as well.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(testing_support::tapNamed(page->view(), "确认预定"));
    }));
    EXPECT_EQ(service().count("Add_Order_Data"), 1);
    EXPECT_EQ(nextAlertTitle(), "稍后再试");
}

} // namespace
