/*
 * Checks the picker of travellers, from the flag it asks for first to the list it hands back. A
 * good flag reply leads to the frequent list, and segment 1 searches the organisation instead.
 * Choices from both, and those the opener passed in, gather in one ordered selection that outlasts
 * later searches; with the flag at 1 it shows as a strip of chips above the table. saveReturn()
 * emits it through block, which the fixture collects. The last tests check how packed document
 * text becomes a dictionary and a row.
 */
#include "TravellersFixture.h"

#include "travellers/AP_AddUserName.h"
#include "travellers/AP_UserNameCell.h"
#include "travellers/AP_User_NameTableViewController.h"
#include "travellers/TravellerDictionary.h"

#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "platform/SegmentedControl.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"

#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// The fields are split by commas: the second is the name, the third the document type and the
// fourth its number. Further documents would follow after a vertical bar.
const QString Doc = "0,李雷,身份证,110101199001011234,2035-01-01";

// Opens the picker as a fill-in page would.
class PickerTest : public TravellersTest
{
protected:
    AP_User_NameTableViewController *open(const QJsonObject &flagReply, const QJsonArray &frequent,
                                          const QJsonArray &opener = {})
    {
        show(new platform::ViewController);
        auto *picker = new AP_User_NameTableViewController;
        picker->titleName = "请选择乘机人";
        picker->mainUserArray = opener;
        QObject::connect(picker, &AP_User_NameTableViewController::block,
                         [this](const QJsonArray &travellers) { returned.append(travellers); });
        service().queue("App", "Get_Customer_CR_ISSELECT", flagReply);
        // A default reply and not a queued one, so it answers later reloads as well as the first
        // request.
        service().setDefault("App", "Get_Passenger_Data", listReply("Sys_Link_User_Data", frequent));
        // The picker asks for the list only after a flag reply that succeeded, whether its DATA is
        // 0 or 1. After a failure there is no such request to wait for, so the flag's own reply is
        // awaited.
        if (flagReply.value("FAG").toString() == "1" && flagReply.value("Error").toString().isEmpty())
            waitForReplies("Get_Passenger_Data", [&] { push(picker); });
        else
            waitForReplies("Get_Customer_CR_ISSELECT", [&] { push(picker); });
        return picker;
    }

    static QJsonObject flag(const QString &data) { return FakeService::reply({{"DATA", data}}); }

    // Choosing segment 1 sends a search with an empty text by itself, so the reply has to be
    // queued before the click.
    void searchOrganisation(AP_User_NameTableViewController *picker, const QJsonArray &found)
    {
        service().queue("App", "Get_Org_User_Data", listReply("Sys_Link_User_Data", found));
        waitForReplies("Get_Org_User_Data", [&] { picker->segmentClick(1); });
    }

    static QStringList ids(const QJsonArray &travellers)
    {
        QStringList list;
        for (const QJsonValue &v : travellers)
            list.append(v.toObject().value("userID").toString());
        return list;
    }

    // One entry for each time block is emitted, so its size tells a single empty result from no
    // result.
    QList<QJsonArray> returned;
};

const QJsonArray Frequent{employee("F1", "甲", Doc), employee("F2", "乙"), employee("T1", "临", "", "3")};

TEST_F(PickerTest, asksForTheFlagThenTheFrequentList)
{
    AP_User_NameTableViewController *picker = open(flag("1"), Frequent);
    const FakeService::Received flagRequest = awaited("Get_Customer_CR_ISSELECT");
    EXPECT_EQ(flagRequest.params(), QJsonObject());
    EXPECT_FALSE(flagRequest.body.contains("Version"));
    const FakeService::Received list = awaited("Get_Passenger_Data");
    EXPECT_EQ(list.params(), QJsonObject());
    EXPECT_EQ(list.body.value("Version").toString(), "2.0.0");
    EXPECT_EQ(list.body.value("Right_ID").toString(), UserId);
    EXPECT_EQ(picker->title(), "请选择乘机人");
    EXPECT_EQ(picker->tableView->numberOfRowsInSection(0), 3);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());

    searchOrganisation(picker, {employee("E1", "员工")});
    const FakeService::Received search = awaited("Get_Org_User_Data");
    EXPECT_EQ(search.params(), QJsonObject({{"DATA", ""}}));
    EXPECT_EQ(search.body.value("Version").toString(), "2.0.0");
    // One employee was found and row 0 is the search row, so employees start at row 1 in this
    // segment.
    EXPECT_EQ(picker->tableView->numberOfRowsInSection(0), 2);
}

// With 0 the header is 1 high and a tap still chooses the traveller, though no chip appears. With
// 1 the header is 44 high and the tap adds a chip.
TEST_F(PickerTest, theFlagDecidesTheSegmentAndTheStrip)
{
    AP_User_NameTableViewController *closed = open(flag("0"), Frequent);
    EXPECT_EQ(closed->heightForHeaderInSection(closed->tableView, 0), 1);
    ASSERT_TRUE(tapRow(closed->tableView, {0, 0}));
    EXPECT_TRUE(closed->isChosen("F1"));
    EXPECT_TRUE(closed->stripTitles().isEmpty());

    AP_User_NameTableViewController *open_ = open(flag("1"), Frequent);
    EXPECT_EQ(open_->heightForHeaderInSection(open_->tableView, 0), 44);
    ASSERT_TRUE(tapRow(open_->tableView, {0, 1}));
    EXPECT_EQ(open_->stripTitles(), QStringList{"乙"});
}

// The opener's second record has no otherName, and the picker does not take it as chosen although
// its ID is in the list.
TEST_F(PickerTest, theOpenersTravellersStartChosen)
{
    const QJsonArray opener{QJsonObject{{"otherName", "甲"}, {"userID", "F1"}, {"userGO", "2"}},
                            QJsonObject{{"userID", "F2"}}};
    AP_User_NameTableViewController *picker = open(flag("1"), Frequent, opener);
    EXPECT_EQ(picker->stripTitles(), QStringList{"甲"});
    EXPECT_TRUE(picker->isChosen("F1"));
    EXPECT_FALSE(picker->isChosen("F2"));
}

// A chosen traveller's chip shows its whole delete mark, and a tap on the
// mark reaches the chip under it.
TEST_F(PickerTest, aChipShowsItsWholeDeleteMarkAndATapOnItRemovesTheChip)
{
    const QJsonArray opener{QJsonObject{{"otherName", "甲"}, {"userID", "F1"}}};
    AP_User_NameTableViewController *picker = open(flag("1"), Frequent, opener);
    ASSERT_EQ(picker->stripTitles(), QStringList{"甲"});
    QWidget *strip = picker->tableView->tableHeaderView();
    ASSERT_NE(strip, nullptr);
    auto *mark = strip->findChild<platform::ImageView *>("deleteMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->imageName(), "icon_delete_user");
    EXPECT_EQ(unclippedRect(mark), mark->rect());
    EXPECT_FALSE(isBlank(mark->grab().toImage()));

    // The part of the mark over the chip: its lower left quarter.
    const QPoint onChip = mark->mapTo(window.get(), QPoint(mark->width() / 4, mark->height() * 3 / 4));
    // The click goes to the window and not to the chip, so the real hit test decides which widget
    // gets it, and the mark has to let it through.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onChip);
    EXPECT_TRUE(waitUntil([&] { return picker->stripTitles().isEmpty(); }));
}

// The strip stands out grey from the list, and its chips white from the strip,
// each with its traveller's name, at every screen size.
TEST_F(PickerTest, theStripIsGreyUnderWhiteChipsThatShowTheirNames)
{
    const QJsonArray opener{QJsonObject{{"otherName", "甲"}, {"userID", "F1"}},
                            QJsonObject{{"otherName", "乙"}, {"userID", "F2"}}};
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        SCOPED_TRACE(screen.width());
        // The size is set before the picker opens because the strip's measures follow from it: the
        // gap grows with the height, the chip with the width.
        platform::Screen::setSize(screen.width(), screen.height());
        window->resize(screen);
        AP_User_NameTableViewController *picker = open(flag("1"), Frequent, opener);
        QWidget *strip = picker->tableView->tableHeaderView();
        ASSERT_NE(strip, nullptr);
        const QImage drawn = strip->grab().toImage();
        const auto colourAt = [&](int x, int y) { return drawn.pixelColor(x, y).name(); };
        const QString grey = "#ebebeb"; // 235/255
        EXPECT_EQ(colourAt(1, 1), grey);
        EXPECT_EQ(colourAt(1, strip->height() - 1), grey);

        const auto chips = strip->findChildren<ui::Button *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(chips.size(), 2);
        // 7.5 on a screen 667 high and about 10.1 on one 896 high; the chips are 30 and 33 high at
        // the two widths.
        const qreal g = screen.height() * 7.5 / 667;
        for (int i = 0; i < chips.size(); ++i) {
            const ui::Button *chip = chips.at(i);
            const QRect frame = chip->geometry();
            EXPECT_NEAR(frame.x(), g + i * (g + frame.width()), 1);
            EXPECT_NEAR(frame.y(), g, 1);
            EXPECT_EQ(frame.height(), int(screen.width() * 0.08));
            // Inside its rounded corners the chip is white; just outside it, the
            // strip (low on the chip's side, below the delete mark of the chip before).
            const int low = frame.bottom() - 5;
            EXPECT_EQ(colourAt(frame.left() + 1, low), "#ffffff");
            EXPECT_EQ(colourAt(frame.left() - 1, low), grey);
            EXPECT_EQ(colourAt(frame.left() + 1, frame.bottom()), grey) << "a rounded corner";
            // The name in black where the chip draws its title.
            const QRect title = chip->titleRect().translated(frame.topLeft()) & frame;
            bool inked = false;
            for (int x = title.left(); x <= title.right() && !inked; ++x)
                for (int y = title.top(); y <= title.bottom() && !inked; ++y)
                    inked = qGray(drawn.pixel(x, y)) < 64;
            EXPECT_TRUE(inked);
        }
        EXPECT_EQ(accessibleText(chips.at(0)), "甲");
        EXPECT_EQ(accessibleText(chips.at(1)), "乙");
    }
}

// Five chips fill a row, so eleven need three rows and ten need two. At 375 by 667 a chip is 30
// high and a gap 7.5, with one gap more than rows: 90 + 30 = 120, then 60 + 22.5 cut to 82.
TEST_F(PickerTest, elevenChosenMakeThreeStripRows)
{
    QJsonArray many;
    for (int i = 0; i < 11; ++i)
        many.append(employee(QString("F%1").arg(i), QString("人%1").arg(i)));
    AP_User_NameTableViewController *picker = open(flag("1"), many);
    for (int i = 0; i < 11; ++i)
        picker->choose(picker->arrayData.at(i));
    const int W = 375;
    const qreal g = 667 * 7.5 / 667;
    EXPECT_EQ(picker->tableView->tableHeaderView()->height(), int(W * 0.08 * 3 + g * 4));
    // btnClick() takes a place in the strip. Removing the last chip saves a row; removing place 0
    // moves the second traveller to the front.
    picker->btnClick(10);
    EXPECT_EQ(picker->tableView->tableHeaderView()->height(), int(W * 0.08 * 2 + g * 3));
    EXPECT_EQ(picker->stripTitles().size(), 10);
    picker->btnClick(0);
    EXPECT_EQ(picker->stripTitles().first(), "人1");
}

// The picker used to leave out ordinary frequent passengers when it found others.
TEST_F(PickerTest, returnsEveryChosenTravellerOnceInTheOrderChosen)
{
    const QJsonObject fromOpener{{"otherName", "外"}, {"userID", "X1"}, {"userGO", "2"}, {"PE_PROJECTNO", "P-9"}};
    AP_User_NameTableViewController *picker = open(flag("1"), Frequent, {fromOpener});
    ASSERT_TRUE(tapRow(picker->tableView, {0, 2}));
    ASSERT_TRUE(tapRow(picker->tableView, {0, 0}));
    searchOrganisation(picker, {employee("E1", "员工")});
    ASSERT_TRUE(tapRow(picker->tableView, {0, 1}));
    // This search replaces the list E1 came from. E1 must stay chosen although no row shows it any
    // longer.
    service().queue("App", "Get_Org_User_Data", listReply("Sys_Link_User_Data", {employee("E2", "别人")}));
    waitForReplies("Get_Org_User_Data", [&] { picker->HTTPUserData("别"); });
    picker->saveReturn();

    ASSERT_EQ(returned.size(), 1);
    const QJsonArray travellers = returned.first();
    EXPECT_EQ(ids(travellers), QStringList({"X1", "T1", "F1", "E1"}));
    EXPECT_EQ(travellers.at(0).toObject().value("userGO").toString(), "2");
    EXPECT_EQ(travellers.at(0).toObject().value("PE_PROJECTNO").toString(), "P-9");
    // The opener's record came with four keys and still goes back with all 27, like those made
    // from the server's records.
    for (const QJsonValue &v : travellers)
        EXPECT_EQ(v.toObject().size(), 27);
    EXPECT_EQ(travellers.at(2).toObject().value("userNo").toString(), "110101199001011234");
}

// The table stays empty, yet confirming gives back X1: the selection does not depend on the rows
// that were loaded.
TEST_F(PickerTest, aFailedFlagRequestStillReturnsTheOpenersTravellers)
{
    const QJsonObject fromOpener{{"otherName", "外"}, {"userID", "X1"}};
    AP_User_NameTableViewController *picker = open(FakeService::reply({}, "0", "无"), {}, {fromOpener});
    EXPECT_EQ(service().count("Get_Passenger_Data"), 0);
    EXPECT_EQ(picker->tableView->numberOfRowsInSection(0), 0);
    picker->saveReturn();
    ASSERT_EQ(returned.size(), 1);
    EXPECT_EQ(ids(returned.first()), QStringList{"X1"});
}

TEST_F(PickerTest, confirmingWithNothingChosenReturnsAnEmptyList)
{
    AP_User_NameTableViewController *picker = open(flag("0"), Frequent);
    picker->saveReturn();
    ASSERT_EQ(returned.size(), 1);
    EXPECT_TRUE(returned.first().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return stackDepth() == 1; }));
}

TEST_F(PickerTest, anEmptySearchShowsThePicture)
{
    AP_User_NameTableViewController *picker = open(flag("1"), Frequent);
    searchOrganisation(picker, {});
    EXPECT_FALSE(picker->backImage->isHidden());
    picker->segmentClick(0);
    EXPECT_TRUE(picker->backImage->isHidden());
}

// The picture is drawn only when a search first finds nobody: shown, it has it.
TEST_F(PickerTest, thePictureOfNobodyFoundIsDrawnWhenShown)
{
    AP_User_NameTableViewController *picker = open(flag("1"), Frequent);
    searchOrganisation(picker, {});
    ASSERT_FALSE(picker->backImage->isHidden());
    EXPECT_EQ(picker->backImage->imageName(), "noinformation");
    EXPECT_FALSE(picker->backImage->image().isNull());
}

// Typed into the search row and searched, as a user would.
void typeAndSearch(AP_User_NameTableViewController *picker, const QString &text)
{
    // A failed assertion ends this helper only and the calling test goes on; the macro also needs
    // a function that returns void.
    ASSERT_TRUE(picker->searchBar);
    type(picker->searchBar->textField(), text);
    tap(picker->view()->findChild<QPushButton *>("searchButton"));
}

TEST_F(PickerTest, aRefusedSearchSaysSoAndDrawsOnlyRowsThatCanBeTicked)
{
    AP_User_NameTableViewController *picker = open(flag("1"), Frequent);
    searchOrganisation(picker, {employee("E1", "员工"), employee("E2", "别人")});
    // Rows 1 and 2 hold the two employees found first. After the refusal the search row alone
    // remains and row 1 has no cell, so nothing from the old result can be ticked.
    ASSERT_NE(picker->tableView->cellForRowAtIndexPath({0, 2}), nullptr);

    service().queue("App", "Get_Org_User_Data", FakeService::reply({}, "0", "查询太频繁"));
    ASSERT_TRUE(waitForReplies("Get_Org_User_Data", [&] { typeAndSearch(picker, "bie"); }));
    EXPECT_EQ(service().last("Get_Org_User_Data")->params(), QJsonObject({{"DATA", "bie"}}));
    EXPECT_EQ(shownAlert(), "查询太频繁|");
    EXPECT_EQ(picker->tableView->numberOfRowsInSection(0), 1);
    EXPECT_EQ(picker->tableView->cellForRowAtIndexPath({0, 1}), nullptr);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(PickerTest, anOlderSearchsReplyLeavesTheOverlayToTheNewerSearch)
{
    AP_User_NameTableViewController *picker = open(flag("1"), Frequent);
    searchOrganisation(picker, {employee("E1", "员工")});
    // The older search is answered first, while the newer is still waiting. Its reply is the
    // second in the count, after the one from searchOrganisation(), and must leave the overlay up;
    // the third takes it down and fills one row under the search row.
    service().queue("App", "Get_Org_User_Data", listReply("Sys_Link_User_Data", {employee("E2", "旧")}), 50);
    service().queue("App", "Get_Org_User_Data", listReply("Sys_Link_User_Data", {employee("E3", "新")}), 800);
    typeAndSearch(picker, "old");
    typeAndSearch(picker, "new");
    ASSERT_TRUE(waitForReplyCount("Get_Org_User_Data", 2));
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    ASSERT_TRUE(waitForReplyCount("Get_Org_User_Data", 3));
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    EXPECT_EQ(picker->tableView->numberOfRowsInSection(0), 2);
}

TEST_F(PickerTest, theNewTravellerFormReloadsTheFrequentList)
{
    AP_User_NameTableViewController *picker = open(flag("0"), Frequent);
    tap(picker->addButton);
    auto *form = waitForTop<AP_AddUserName>();
    ASSERT_NE(form, nullptr);
    // The signal is emitted by hand in place of saving a traveller; the reload is answered by the
    // default reply set in open().
    waitForReplies("Get_Passenger_Data", [&] { emit form->addblock(); });
    EXPECT_EQ(picker->arrayData.size(), 3);
}

TEST(TravellerDictionaryKeys, aRecordGivesAll27KeysWithTheirDefaults)
{
    // Three packed fields and no phone: the missing phone gives an empty text, and the type stays
    // empty as well, although a row would show it.
    QJsonObject bare = employee("E1", "员工", "0,员工,护照");
    bare.remove("USER_PHONE");
    const QJsonObject d = travellers::travellerDictionary(net::recordFrom<AP_User_NameModel>(bare));
    EXPECT_EQ(d.size(), 27);
    EXPECT_EQ(d.value("USER_PHONE").toString(), "");
    EXPECT_EQ(d.value("userType").toString(), "");
    EXPECT_EQ(d.value("userGO").toString(), "0");
    EXPECT_EQ(d.value("PE_SAFETYPRICE").toString(), "0");
    EXPECT_EQ(d.value("orgName").toString(), "研发部");
    // Of two documents the first is used, and its name takes the place of the record's own.
    const QJsonObject full = travellers::travellerDictionary(net::recordFrom<AP_User_NameModel>(
        employee("E1", "员工", "0,YUAN GONG,护照,E1234567,2030-01-01|0,x,身份证,1")));
    EXPECT_EQ(full.value("userName").toString(), "YUAN GONG");
    EXPECT_EQ(full.value("userType").toString(), "护照");
    EXPECT_EQ(full.value("userNo").toString(), "E1234567");
}

TEST_F(PickerTest, rowsShowTypeAndMaskedNumber)
{
    // The last four characters are hidden when there are more: ABC12345 becomes ABC1****, while a
    // number of four shows whole. Missing fields give empty texts, and a second document after the
    // bar is not shown.
    const struct
    {
        const char *packed;
        const char *type;
        const char *number;
    } cases[] = {
        {"0,a", "", ""},
        {"0,a,护照", "护照", ""},
        {"0,a,护照,ABC12345", "护照", "ABC1****"},
        {"0,a,护照,ABCD", "护照", "ABCD"},
        {"0,a,护照,ABC12345,2030|0,b,身份证,1", "护照", "ABC1****"},
    };
    for (const auto &c : cases) {
        AP_UserNameCell cell;
        cell.setModel(net::recordFrom<AP_User_NameModel>(employee("E", "x", QString::fromUtf8(c.packed))), 1, false);
        EXPECT_EQ(cell.userType->text(), QString::fromUtf8(c.type)) << c.packed;
        EXPECT_EQ(cell.userNamber->text(), QString::fromUtf8(c.number)) << c.packed;
    }
    AP_UserNameCell temporary;
    temporary.setModel(net::recordFrom<AP_User_NameModel>(employee("T", "临", "", "3")), 1, false);
    EXPECT_EQ(temporary.userOrder->text(), "临客");
    // The same cell and traveller with 2 as the second argument: the row now shows the department
    // and not the temporary mark.
    temporary.setModel(net::recordFrom<AP_User_NameModel>(employee("T", "临", "", "3")), 2, false);
    EXPECT_EQ(temporary.userOrder->text(), "研发部");
}

} // namespace
