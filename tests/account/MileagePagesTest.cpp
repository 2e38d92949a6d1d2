/*
 * Drives the mileage card pages against a fake service and checks what they show and what they
 * send. The list page loads the signed-in user's cards; the add and edit forms load that list as
 * well, because a save sends the whole list under Sys_User_Mileage rather than one card. The tests
 * set up the service's replies first, then push the page, wait for its load, act on it and compare
 * the recorded request. Cards are built here without a user key, and the expected saves add
 * UM_USERID to them.
 */
#include "ProfileFixture.h"

#include "account/AddMileageViewController.h"
#include "account/CardViewController.h"
#include "account/SeleMileageViewController.h"

#include "net/RecordMapping.h"

#include <QLabel>
#include <QLineEdit>

using namespace testing_support;

namespace {

QJsonObject card(const QString &airline, const QString &number)
{
    return {{"UM_TYPE", airline}, {"UM_NO", number}};
}

const QJsonObject AirChina = card("中国国航", "CA008812345");
const QJsonObject Eastern = card("东方航空", "MU6601239876");
// Its airline differs from 中国国航, the chooser's first name, so an edit page showing this text must
// have taken it from the card itself.
const QJsonObject Unlisted = card("中国国际航空", "CA1");

class MileageTest : public ProfileTest
{
protected:
    void serveCards(const QJsonArray &list)
    {
        service().setDefault("App", "Get_Sys_User_Mileage_List", listReply("Sys_User_Mileage", list));
    }

    // Hides the four-argument openForm of the base, so the call below has to be qualified with
    // ProfileTest to be found.
    template <class Form>
    Form *openForm(Form *form, const QJsonArray &list)
    {
        return ProfileTest::openForm(form, "Get_Sys_User_Mileage_List", "Sys_User_Mileage", list);
    }

    // Waits for the save to arrive. A missing key reads as an empty array.
    QJsonArray savedList() { return awaited("Save_Sys_User_Mileage").params().value("Sys_User_Mileage").toArray(); }
};

TEST_F(MileageTest, listLoadsForTheSignedInUser)
{
    serveCards({AirChina, Eastern});
    auto *page = pushed(new CardViewController);

    const FakeService::Received request = awaited("Get_Sys_User_Mileage_List");
    EXPECT_EQ(request.body.value("Right_ID").toString(), UserId);
    EXPECT_EQ(request.params(), QJsonObject());
    ASSERT_TRUE(waitUntil([&] { return page->tableView->numberOfSections() == 2; }));
    // The section count can be right before the cell exists, so the cell gets its own wait. Row 2
    // of section 1 holds the second card's number.
    ASSERT_TRUE(waitUntil([&] { return page->tableView->cellForRowAtIndexPath({1, 2}) != nullptr; }));
    EXPECT_EQ(page->tableView->cellForRowAtIndexPath({1, 2})->detailTextLabel()->text(), "MU6601239876");
}

TEST_F(MileageTest, listWithoutCardsSaysSo)
{
    // RET is an empty object here: the list key itself is absent, not just its elements.
    service().queueRaw("App", "Get_Sys_User_Mileage_List", R"({"FAG":"1","Error":"","RET":{}})");
    pushed(new CardViewController);

    EXPECT_EQ(nextAlertTitle(), "您还没有里程卡,请添加里程卡");
}

TEST_F(MileageTest, tappingAGroupOpensItsEditPageWithAnUnlistedAirlineKept)
{
    serveCards({AirChina, Unlisted});
    auto *page = pushed(new CardViewController);
    ASSERT_TRUE(waitUntil([&] { return page->isListLoaded(); }));

    ASSERT_TRUE(tapRow(page->tableView, {1, 0}));

    auto *edit = qobject_cast<SeleMileageViewController *>(topPage());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->seleMileageSeation, 1);
    EXPECT_EQ(edit->rowText(0), "中国国际航空");
    EXPECT_EQ(edit->fieldWithTag(10)->text(), "CA1");
}

// The first, twelfth and last names pin the order: indexes 0, 11 and 30 of 31.
TEST_F(MileageTest, airlineChooserListsTheThirtyOneNames)
{
    auto *form = openForm(new AddMileageViewController, {});

    ASSERT_TRUE(tapRow(form->tableView, {0, 0}));

    PopChoiceList *pop = openPop();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->title_1()->text(), "请选择航空公司");
    ASSERT_EQ(pop->dataSource().size(), 31);
    EXPECT_EQ(pop->dataSource().first(), "中国国航");
    EXPECT_EQ(pop->dataSource().at(11), "中国联合航空");
    EXPECT_EQ(pop->dataSource().last(), "云南英安");
    pick("春秋航空");
    EXPECT_EQ(form->rowText(0), "春秋航空");
}

// With no airline picked, the row's prompt text goes out as UM_TYPE. The new card follows the
// loaded one, and the space, hyphen and Chinese character typed into the number reach the service
// unchanged.
TEST_F(MileageTest, addWithoutAnAirlineSendsThePromptAndTheNumberAsTyped)
{
    service().queue("App", "Save_Sys_User_Mileage", ret({}));
    auto *form = openForm(new AddMileageViewController, {AirChina});
    typeText(form->fieldWithTag(11), "HU 12-中");

    form->rightItem();

    EXPECT_EQ(awaited("Save_Sys_User_Mileage").params(),
              QJsonObject({{"Sys_User_Mileage",
                            QJsonArray{withUser(AirChina, "UM_USERID"),
                                       withUser(card("请选择航空公司", "HU 12-中"), "UM_USERID")}}}));
    EXPECT_TRUE(waitUntil([&] { return topPage() != form; }));
}

struct EmptyRow
{
    const char *name;
    bool edit;
    QString alert;
};

class MileageEmptyNumber : public MileageTest, public testing::WithParamInterface<EmptyRow>
{};

TEST_P(MileageEmptyNumber, isRefusedWithThePagesMessage)
{
    MileageFormViewController *form = nullptr;
    if (GetParam().edit) {
        auto *edit = new SeleMileageViewController;
        // The card and its index are handed over before the push. The field is cleared only after
        // the load, so that the form starts from a filled number.
        edit->edit(net::recordFrom<CardMileageCellModel>(AirChina), 0);
        form = openForm(edit, {AirChina});
        edit->fieldWithTag(10)->clear();
    } else {
        form = openForm(new AddMileageViewController, {AirChina});
    }

    form->rightItem();

    EXPECT_EQ(nextAlertTitle(), GetParam().alert);
    // Lets a late request arrive first; otherwise a count of 0 would prove nothing.
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(service().count("Save_Sys_User_Mileage"), 0);
}

// The two messages differ only in the closing exclamation mark.
INSTANTIATE_TEST_SUITE_P(Table, MileageEmptyNumber,
                         testing::Values(EmptyRow{"add", false, "输入不能为空!"},
                                         EmptyRow{"edit", true, "输入不能为空"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Index 1 of 0 to 2 is replaced: the cards on both sides keep their content and place, and all
// three carry UM_USERID in the save.
TEST_F(MileageTest, editReplacesTheSecondOfThreeInPlace)
{
    service().queue("App", "Save_Sys_User_Mileage", ret({}));
    auto *edit = new SeleMileageViewController;
    edit->edit(net::recordFrom<CardMileageCellModel>(Eastern), 1);
    openForm(edit, {AirChina, Eastern, Unlisted});
    ASSERT_TRUE(tapRow(edit->tableView, {0, 0}));
    pick("上海航空");
    edit->fieldWithTag(10)->setText("FM778899");

    edit->rightItem();

    EXPECT_EQ(savedList(),
              QJsonArray({withUser(AirChina, "UM_USERID"), withUser(card("上海航空", "FM778899"), "UM_USERID"),
                          withUser(Unlisted, "UM_USERID")}));
    EXPECT_TRUE(waitUntil([&] { return topPage() != edit; }));
}

TEST_F(MileageTest, editPageLoadsItsListOnceWhenBuilt)
{
    auto *edit = new SeleMileageViewController;
    edit->edit(net::recordFrom<CardMileageCellModel>(AirChina), 0);
    openForm(edit, {AirChina});

    // Covering the page and uncovering it again makes it reappear, which must not cause a second
    // load.
    pushed(new platform::ViewController);
    navigation->popViewControllerAnimated(false);
    ASSERT_TRUE(waitForIdleNetwork());

    EXPECT_EQ(service().count("Get_Sys_User_Mileage_List"), 1);
}

// Removing the last card still sends a save, with an empty array, and the table then drops to no
// sections.
TEST_F(MileageTest, deletingTheOnlyCardSendsAnEmptyList)
{
    serveCards({AirChina});
    service().queue("App", "Save_Sys_User_Mileage", ret({}));
    auto *page = pushed(new CardViewController);
    ASSERT_TRUE(waitUntil([&] { return page->isListLoaded(); }));

    page->click(0);

    EXPECT_EQ(savedList(), QJsonArray());
    EXPECT_TRUE(waitUntil([&] { return page->tableView->numberOfSections() == 0; }));
}

} // namespace
