/*
 * Drives ApproverLevels against a fake service and a real order form, one Profile at a time, since
 * flight, hotel and train orders follow different rules. A test queues a Get_Org_Check_Data reply,
 * starts a first load or a department choice, and waits for the reply to arrive. It then reads the
 * result in three places: the form rows that Page lists, the signals that Page counts, and the
 * JSON list or stop message from orgArrayForOrder.
 */
#include "pickers/ApproverLevels.h"
#include "booking/OrderForm.h"
#include "pickers/AP_Org_NameTableViewController.h"
#include "support/ScreenTest.h"
#include "ui/PopTableView.h"

#include <QApplication>
#include <QJsonArray>

namespace {

// ORG_CHECKUSER and ORG_RUL are built from the name, as U-A and R-A for A, so a check on submitted
// JSON shows which entry and which field a value came from.
QJsonObject entry(const QString &name, const QString &level, const QString &isDefault, const QString &org = "D1")
{
    return {{"ORG_CHECKUSER_NAME", name},   {"ORG_CHECK_NO", level}, {"ORG_ISDEFAULT", isDefault},
            {"ORG_CHECKUSER", "U-" + name}, {"ORG_ID", org},         {"ORG_RUL", "R-" + name}};
}

QJsonObject approvers(const QJsonArray &entries)
{
    return FakeService::reply(QJsonObject{{"Sys_Org_Check", entries}});
}

// A fill-in page with one or two approval sections in its order form.
class Page : public platform::ViewController
{
public:
    // Row 0 of a section is the department, 总部 with id D1; ApproverLevels adds the approver rows
    // below it.
    explicit Page(int sections = 1)
    {
        booking::FormRow department;
        department.kind = booking::Kind::Department;
        department.title = "审批部门";
        department.value = "总部";
        department.id = "D1";
        QList<booking::FormSection> list;
        for (int i = 0; i < sections; ++i)
            list.append({booking::Kind::Department, booking::FormSection::Header::Approval, {department}});
        form.setSections(list);
    }

    // What the page hears from its approver levels.
    void watch(ApproverLevels *levels)
    {
        connect(levels, &ApproverLevels::changed, this, [this] { ++reloads; });
        connect(levels, &ApproverLevels::loadRefused, this, [this] { ++failures; });
        connect(levels, &ApproverLevels::approvalSectionNeeded, this, [this] { ++reveals; });
        connect(levels, &ApproverLevels::loaded, this, [this](bool afterChoice, bool failed) {
            // The pair keeps the signal's order, so {false, true} is a first load that failed.
            loads.append({afterChoice, failed});
        });
    }

    QStringList shown(int section = 0) const
    {
        QStringList names;
        for (int r = 1; r < form.rowCount(section); ++r)
            names.append(form.rowAt(section, r)->value);
        return names;
    }
    const booking::FormRow &department(int section = 0) const { return *form.rowAt(section, 0); }

    booking::OrderForm form;
    int reloads = 0;
    int failures = 0;
    int reveals = 0;
    QList<std::pair<bool, bool>> loads;
};

class ApproverLevelsTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn();
        page = show(new Page(2));
    }

    ApproverLevels *levels(ApproverLevels::Profile profile)
    {
        // A second call in one test puts two profiles on the same form, and both feed the same
        // counters.
        auto *made = new ApproverLevels(profile, &page->form, page);
        page->watch(made);
        return made;
    }

    void firstLoad(ApproverLevels *levels, const QJsonObject &reply, const QString &department = "D1")
    {
        service().queue("App", "Get_Org_Check_Data", reply);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { levels->HTTPhierarchy(department); }));
    }

    void choose(ApproverLevels *levels, const QJsonObject &reply, const QVariantMap &department)
    {
        service().queue("App", "Get_Org_Check_Data", reply);
        ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { levels->HTTPhierarchyPOP(department, 0); }));
    }

    static QJsonObject sent(const QJsonArray &list, int i) { return list.at(i).toObject(); }

    Page *page = nullptr;
};

// Level 1 offers A and B with A as default, level 2 only C. The second list differs in that A is
// no default, which leaves level 1 without one.
const QJsonArray abc = {entry("A", "1", "1"), entry("B", "1", "0"), entry("C", "2", "1")};
const QJsonArray bcNoDefaultOnOne = {entry("A", "1", "0"), entry("B", "1", "0"), entry("C", "2", "1")};

} // namespace

TEST_F(ApproverLevelsTest, FlightDefaultsChoiceAndSubmission)
{
    auto *flight = levels(ApproverLevels::Profile::Flight);
    firstLoad(flight, approvers(abc));
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "D1"}}));
    EXPECT_EQ(page->shown(), QStringList({"A", "C"}));
    EXPECT_EQ(flight->rowLabel(0, 1), "1级审批人");
    EXPECT_EQ(flight->rowLabel(0, 2), "2级审批人");
    EXPECT_EQ(flight->levelNames(1), QStringList({"A", "B"}));
    EXPECT_EQ(flight->orgArrayForOrder(true).list.size(), 2);

    flight->chooseApproverForRow(0, 1);
    PopTableView *pop = nullptr;
    // chooseApproverForRow hands back no popup, so it is searched for among the application's
    // widgets; the last match is used.
    for (QWidget *w : QApplication::allWidgets())
        if (auto *p = qobject_cast<PopTableView *>(w))
            pop = p;
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->title_1()->text(), "选择审批人");
    EXPECT_EQ(pop->dataSource(), QStringList({"A", "B"}));
    // Calls the popup's selection callback directly in place of a tap. Only row 1 changes; C at
    // level 2 stays.
    pop->popSelectedBlock("B");
    EXPECT_EQ(page->shown(), QStringList({"B", "C"}));

    const auto order = flight->orgArrayForOrder(true, true);
    ASSERT_FALSE(order.stop);
    ASSERT_EQ(order.list.size(), 2);
    // The whole object is compared: ORG_CHECKUSER_NAME must not be sent, and ORG_ISDEFAULT goes
    // out empty although B's entry holds "0".
    EXPECT_EQ(sent(order.list, 0),
              (QJsonObject{{"ORG_CHECK_NO", "1"},
                           {"ORG_CHECKUSER", "U-B"},
                           {"ORG_ID", "D1"},
                           {"ORG_ISDEFAULT", ""},
                           {"ORG_RUL", "R-B"}}));
    EXPECT_EQ(sent(order.list, 1).value("ORG_CHECKUSER"), "U-C");
    EXPECT_EQ(sent(order.list, 1).value("ORG_CHECK_NO"), "2");
    // With false as the first argument the list holds one empty string instead of being empty.
    EXPECT_EQ(flight->orgArrayForOrder(false).list, QJsonArray{""});
}

// Rows keep their level: no level-1 default leaves C at level 2.
TEST_F(ApproverLevelsTest, RowsKeepTheirLevel)
{
    auto *flight = levels(ApproverLevels::Profile::Flight);
    firstLoad(flight, approvers(bcNoDefaultOnOne));
    EXPECT_EQ(page->shown(), QStringList({"C"}));
    EXPECT_EQ(flight->rowLabel(0, 1), "2级审批人");
    // The level is the entry's own, not the row's position: C sits in row 1 and is still level 2,
    // both in the label and in the order.
    EXPECT_EQ(flight->levelOfRow(0, 1), 2);
    const auto order = flight->orgArrayForOrder(true, true);
    ASSERT_FALSE(order.stop);
    ASSERT_EQ(order.list.size(), 1);
    EXPECT_EQ(sent(order.list, 0).value("ORG_CHECK_NO"), "2");

    auto *hotel = levels(ApproverLevels::Profile::Hotel);
    firstLoad(hotel, approvers(bcNoDefaultOnOne));
    EXPECT_EQ(hotel->rowLabel(0, 1), "2级审批人");
    EXPECT_EQ(page->shown(1), QStringList({"C"})); // every approval section
    const auto hotelOrder = hotel->orgArrayForOrder(true);
    ASSERT_EQ(hotelOrder.list.size(), 1);
    // The hotel order leaves ORG_RUL empty, where the flight order sends R-B for B.
    EXPECT_EQ(sent(hotelOrder.list, 0).value("ORG_RUL"), "");
    EXPECT_EQ(sent(hotelOrder.list, 0).value("ORG_CHECKUSER"), "U-C");
}

TEST_F(ApproverLevelsTest, FlightFourthLevelIsSentWithoutALabelOrList)
{
    auto *flight = levels(ApproverLevels::Profile::Flight);
    // Levels 2 and 3 are absent, so D takes row 2 while its level stays 4.
    firstLoad(flight, approvers({entry("A", "1", "1"), entry("D", "4", "1")}));
    EXPECT_EQ(page->shown(), QStringList({"A", "D"}));
    EXPECT_EQ(flight->rowLabel(0, 2), "");
    flight->chooseApproverForRow(0, 2); // no list
    const auto order = flight->orgArrayForOrder(true, true);
    ASSERT_EQ(order.list.size(), 2);
    EXPECT_EQ(sent(order.list, 1).value("ORG_CHECK_NO"), "4");
    // After a department choice the fourth level gets no row.
    choose(flight, approvers({entry("A", "1", "1"), entry("D", "4", "1")}),
           {{"ORG_CHECKUSER", "分部"}, {"ORG_ID", "D2"}});
    EXPECT_EQ(page->shown(), QStringList({"A"}));
}

TEST_F(ApproverLevelsTest, DepartmentChoiceWithoutApprovers)
{
    auto *flight = levels(ApproverLevels::Profile::Flight);
    firstLoad(flight, approvers(abc));
    choose(flight, approvers({}), {{"ORG_CHECKUSER", "空部门"}, {"ORG_ID", "D9"}});
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "D9"}}));
    // The empty reply clears A and C from the rows, yet the chosen department's name is kept, and
    // the order is stopped with the same text as the alert.
    EXPECT_TRUE(page->shown().isEmpty());
    EXPECT_EQ(page->department().value, "空部门");
    EXPECT_EQ(nextAlertTitle(), "此部门没有审批人，请选择其它部门");
    const auto order = flight->orgArrayForOrder(true, true);
    EXPECT_EQ(order.stop.value_or(""), "此部门没有审批人，请选择其它部门");
    EXPECT_EQ(page->reveals, 1);
    // A choice without an identifier leaves "DATA" out.
    choose(flight, approvers({}), {{"ORG_CHECKUSER", "无"}});
    EXPECT_FALSE(service().last("Get_Org_Check_Data")->params().contains("DATA"));
}

TEST_F(ApproverLevelsTest, FlightRefusedReplyAndNoDepartment)
{
    auto *flight = levels(ApproverLevels::Profile::Flight);
    // A null department still sends DATA as an empty string for a flight. The "0" makes the reply
    // a refusal.
    firstLoad(flight, FakeService::reply(QJsonObject{}, "0", "失败"), QString());
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", ""}}));
    EXPECT_EQ(page->failures, 1);
    // With the flag off a good reply also emits loadRefused, so failures rises from 1 to 2, but
    // loaded reports failed as false.
    flight->setApprovalRequired(false);
    firstLoad(flight, approvers(abc));
    EXPECT_EQ(page->failures, 2); // the approval flag is off
    // Refused only for the flag is not a failed load.
    EXPECT_EQ(page->loads, (QList<std::pair<bool, bool>>{{false, true}, {false, false}}));
}

TEST_F(ApproverLevelsTest, FlightNeedsADepartmentName)
{
    auto *flight = levels(ApproverLevels::Profile::Flight);
    firstLoad(flight, approvers({entry("A", "1", "1")}));
    // Blanks the department name only; approver A is still loaded, so it is the empty name that
    // stops the order.
    page->form.setAt(0, 0, "");
    EXPECT_EQ(flight->orgArrayForOrder(true, true).stop.value_or(""), "请选择审批部门");
}

TEST_F(ApproverLevelsTest, LaterDepartmentWinsAndLateRepliesAreDropped)
{
    auto *hotel = levels(ApproverLevels::Profile::Hotel);
    // The first reply is held back, so the answer for D2 comes first and the one for D1 arrives
    // when it is already outdated. Both name P, so ORG_ID alone tells which reply was kept.
    service().queue("App", "Get_Org_Check_Data", approvers({entry("P", "1", "1", "D1")}), 300);
    service().queue("App", "Get_Org_Check_Data", approvers({entry("P", "1", "1", "D2")}));
    hotel->HTTPhierarchy("D1");
    // Waits for both replies; with one, the checks would run before the late reply had a chance to
    // overwrite the result.
    ASSERT_TRUE(waitForReplies(
        "Get_Org_Check_Data",
        [&] {
            hotel->HTTPhierarchyPOP({{"ORG_CHECKUSER", "二部"}, {"ORG_ID", "D2"}}, 0);
        },
        2));
    EXPECT_EQ(hotel->entries().size(), 1);
    const auto order = hotel->orgArrayForOrder(true);
    ASSERT_EQ(order.list.size(), 1);
    EXPECT_EQ(sent(order.list, 0).value("ORG_ID"), "D2");
    EXPECT_EQ(page->department().value, "二部");
}

TEST_F(ApproverLevelsTest, HotelAlertsOncePerSectionAndSendsEmptyData)
{
    auto *hotel = levels(ApproverLevels::Profile::Hotel);
    firstLoad(hotel, approvers(abc));
    hotel->setApprovalRequired(false);
    // There is no ORG_ID and the name is null: the hotel sends DATA as an empty string, where a
    // flight leaves the key out, and the null name replaces 总部 with an empty text, in the second
    // section too.
    choose(hotel, approvers({}), {{"ORG_CHECKUSER", QVariant()}});
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", ""}}));
    EXPECT_EQ(page->department(1).value, "");
    EXPECT_EQ(nextAlertTitle(), "此部门没有审批人，请选择其它部门");
}

TEST_F(ApproverLevelsTest, AgreementHotelAcceptsWithoutFagAfterAChoice)
{
    auto *hotel = levels(ApproverLevels::Profile::AgreementHotel);
    // The same "0" reply is turned down on a first load but accepted after a department choice.
    firstLoad(hotel, FakeService::reply(QJsonObject{{"Sys_Org_Check", abc}}, "0"));
    EXPECT_TRUE(page->shown().isEmpty());
    choose(hotel, FakeService::reply(QJsonObject{{"Sys_Org_Check", abc}}, "0"), {{"ORG_ID", "D1"}});
    EXPECT_EQ(page->shown(), QStringList({"A", "C"}));
}

TEST_F(ApproverLevelsTest, TrainLevelRows)
{
    auto *train = levels(ApproverLevels::Profile::Train);
    firstLoad(train,
              approvers({entry("A", "1", "0"), entry("B", "1", "0"), entry("C", "2", "1"), entry("E", "2", "1")}),
              QString());
    // A null department leaves DATA out for a train, unlike the empty string a flight sends.
    EXPECT_FALSE(service().last("Get_Org_Check_Data")->params().contains("DATA"));
    // Four entries on two levels. The train shows a row for each level, so level 1 appears with an
    // empty detail although it has no default; a flight would skip it.
    EXPECT_EQ(train->levelCount(), 2);
    EXPECT_EQ(train->approverRowCount(0), 2);
    EXPECT_EQ(train->rowLabel(0, 0), "         审批部门");
    EXPECT_EQ(train->rowLabel(0, 2), "         2级审批人");
    EXPECT_EQ(train->rowDetail(0, 1), "");
    EXPECT_EQ(train->rowDetail(0, 2), "C"); // the first default only
    // Level 1 still has nobody, and that stops the order until B is picked below.
    EXPECT_EQ(train->orgArrayForOrder(true).stop.value_or(""), "请选择审批人");

    train->chooseApproverForRow(0, 1);
    PopTableView *pop = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *p = qobject_cast<PopTableView *>(w))
            pop = p;
    ASSERT_NE(pop, nullptr);
    pop->popSelectedBlock("B");
    const auto order = train->orgArrayForOrder(true);
    ASSERT_FALSE(order.stop);
    ASSERT_EQ(order.list.size(), 2);
    EXPECT_EQ(sent(order.list, 0).value("ORG_CHECKUSER_NAME"), "B");
    EXPECT_EQ(sent(order.list, 0).value("ORG_RUL"), "R-B");
    EXPECT_EQ(sent(order.list, 1).value("ORG_CHECKUSER_NAME"), "C");

    // The train reloads after a department choice too.
    choose(train, approvers({}), {{"ORG_CHECKUSER", "三部"}, {"ORG_ID", "D3"}});
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "D3"}}));
    EXPECT_EQ(train->orgArrayForOrder(true).stop.value_or(""), "当前部门没有审批人,请重新选择");
}

TEST_F(ApproverLevelsTest, TrainPrivateTripSendsEachLevelOrItsBareNumber)
{
    auto *train = levels(ApproverLevels::Profile::Train);
    firstLoad(train, approvers({entry("A", "1", "1"), entry("C", "2", "0")}), QString());
    // Here level 2 without a default does not stop the order: level 1 sends A's object, and level
    // 2 sends just its number, 2.
    const auto order = train->orgArrayForOrder(false, false);
    EXPECT_FALSE(order.stop);
    ASSERT_EQ(order.list.size(), 2);
    EXPECT_EQ(sent(order.list, 0).value("ORG_CHECKUSER_NAME"), "A");
    EXPECT_TRUE(order.list.at(1).isDouble());
    EXPECT_EQ(order.list.at(1).toInt(), 2);
}

TEST_F(ApproverLevelsTest, DepartmentRowOpensTheTree)
{
    auto *flight = levels(ApproverLevels::Profile::Flight);
    service().queue("App", "Get_Org_Data",
                    FakeService::reply(QJsonObject{
                        {"Sys_Org", QJsonArray{QJsonObject{{"O_ID", "D2"}, {"O_NAME", "分部"}, {"O_PID", "-1"}}}}}));
    flight->openDepartmentPicker(0, page->navigationController());
    auto *picker = waitForTop<AP_Org_NameTableViewController>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->seleStr_ID, "D1");
    // Wait for the tree, so that the department list is in before a choice is made.
    ASSERT_TRUE(testing_support::waitUntil([&] { return picker->treeView() != nullptr; }));
    // Handing the choice back triggers a new approver request, so its reply is queued first.
    service().queue("App", "Get_Org_Check_Data", approvers(abc));
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] {
        picker->blockOrg_Name({{"ORG_CHECKUSER", "分部"}, {"ORG_ID", "D2"}});
    }));
    EXPECT_EQ(page->department().id, "D2");
    EXPECT_EQ(page->department().value, "分部");
}

// A hotel order without an approval section (a private trip) names nobody
// and is not stopped, even when the department has no approvers.
TEST_F(ApproverLevelsTest, HotelWithoutApprovalSectionIsNotStopped)
{
    // No section at all, and no load either: both hotel profiles answer with an empty list, while
    // a flight in the same state stops.
    page->form.setSections({});
    for (const auto profile : {ApproverLevels::Profile::Hotel, ApproverLevels::Profile::AgreementHotel}) {
        auto *hotel = levels(profile);
        const auto order = hotel->orgArrayForOrder(true);
        EXPECT_FALSE(order.stop);
        EXPECT_TRUE(order.list.isEmpty());
    }
    // The flight page keeps its own rule.
    EXPECT_TRUE(levels(ApproverLevels::Profile::Flight)->orgArrayForOrder(true, true).stop);
}
