/*
 * Exercises the smaller traveller widgets on their own, with no page around them, together with
 * the reading of on/off flags. A test fills a widget's public fields, calls its handler or taps
 * it, and collects what leaves it through a notification, a signal, the dialler's handler or a
 * delegate. Positions, masks and accessibility roles are compared exactly, so a change in layout
 * or spacing shows up here.
 */
#include "TravellersFixture.h"

#include "travellers/AP_IsShowIsWriteModel.h"
#include "travellers/AP_UserHeaderView.h"
#include "travellers/AP_UserNameCollectionView.h"
#include "travellers/KeyCustomerTravellerCell.h"
#include "travellers/YJSegmentedControl.h"

#include "platform/Dialler.h"
#include "platform/NotificationCenter.h"
#include "ui/Button.h"

#include <QAccessible>

using namespace testing_support;

namespace {

class CellsTest : public TravellersTest
{};

// Type and number are joined with three spaces and the last four characters of the whole are
// masked. "身份证" with no number is six characters, of which two stay: "身份****". "护照   E1234567" is
// thirteen, of which nine stay. An empty cost name gives the placeholder wording.
TEST_F(CellsTest, theSpecialTravellerCellMasksTypeAndNumberTogether)
{
    SpecialTravellerCell cell;
    cell.setMainDict(
        {{"userName", "李雷"}, {"orgName", "研发部"}, {"userType", "身份证"}, {"userNo", ""}, {"costName", ""}});
    EXPECT_EQ(cell.name->text(), "李雷   研发部");
    EXPECT_EQ(cell.nameType->text(), "身份****");
    EXPECT_EQ(cell.costcenter->text(), "成本中心   暂无成本中心");
    cell.setMainDict({{"userType", "护照"}, {"userNo", "E1234567"}, {"costName", "研发中心"}});
    EXPECT_EQ(cell.nameType->text(), "护照   E123****");
    EXPECT_EQ(cell.costcenter->text(), "成本中心   研发中心");
}

// The tags identify the row to whoever listens: deleting posts the button's tag under "object",
// and the other two buttons send their tag with leg 1 for go_BX and leg 2 for to_BX.
TEST_F(CellsTest, theSpecialTravellerCellReportsItsButtons)
{
    SpecialTravellerCell cell;
    cell.deleget->setProperty("tag", 2);
    cell.go_BX->setProperty("tag", 9302);
    cell.to_BX->setProperty("tag", 9402);
    QList<int> deleted;
    QObject owner;
    platform::NotificationCenter::defaultCenter().addObserver(
        &owner, SpecialTravellerCell::DeleteUserNotification,
        [&](const platform::Notification &n) { deleted.append(n.userInfo.value("object").toInt()); });
    cell.pressDelete();
    EXPECT_EQ(deleted, QList<int>{2});
    QList<std::pair<int, int>> pressed;
    QObject::connect(&cell, &SpecialTravellerCell::bx_block, [&](int tag, int leg) { pressed.append({tag, leg}); });
    cell.pressGo();
    cell.pressTo();
    EXPECT_EQ(pressed, (QList<std::pair<int, int>>{{9302, 1}, {9402, 2}}));
}

TEST_F(CellsTest, theHeaderDialsItsNumber)
{
    QStringList dialled;
    platform::Dialler::setHandler([&](const QString &address) { dialled.append(address); });
    AP_UserHeaderView header;
    // No number has been set yet, so this click must dial nothing. Three clicks therefore leave
    // two entries.
    header.btnClick();
    header.tel = "13800000000";
    header.btnClick();
    header.btnClick();
    // The handler is static and refers to the local list, so it is cleared before that list goes
    // out of scope.
    platform::Dialler::setHandler({});
    EXPECT_EQ(dialled, QStringList({"tel:13800000000", "tel:13800000000"}));
}

TEST_F(CellsTest, theChipsGoAwayWhenTapped)
{
    AP_UserNameCollectionView chips(375);
    chips.resize(375, 200);
    chips.userArray = {"甲", "乙", "丙"};
    chips.reloadData();
    // Calls the selection handler directly with the second item, which takes "乙" out of the array.
    chips.didSelectItemAtIndexPath(&chips, {0, 1});
    EXPECT_EQ(chips.userArray, QStringList({"甲", "丙"}));
}

// Keeps every index reported, in order. The control is given only a pointer to it, so the spy has
// to outlive the control.
class SegmentSpy : public YJSegmentedControlDelegate
{
public:
    void segumentSelectionChange(int index) override { changes.append(index); }
    QList<int> changes;
};

TEST_F(CellsTest, theUnderlinedControlReportsOnlyAChange)
{
    SegmentSpy spy;
    QFont font;
    YJSegmentedControl *control = YJSegmentedControl::segmentedControlFrame(
        QRect(0, 0, 375, 44), {"临时旅客", "常用旅客"}, Qt::white, Qt::gray, font, Qt::blue, Qt::blue, &spy);
    EXPECT_DOUBLE_EQ(control->witdthFloat, 187.5);
    // The first segment is selected from the start, so tapping it is no change and reports
    // nothing.
    tap(control->btnTitleSource.at(0));
    EXPECT_TRUE(spy.changes.isEmpty());
    tap(control->btnTitleSource.at(1));
    EXPECT_EQ(spy.changes, QList<int>{1});
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
    // Assistive tools must see each button as a tab inside a tab list, with only the chosen one
    // marked as selected.
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(control->btnTitleSource.at(i));
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->parent()->role(), QAccessible::PageTabList);
        EXPECT_EQ(tab->state().selected, i == 1) << i;
    }
    // The second half of 375 starts at 187.5, which becomes 188. The underline is 2 high and sits
    // at the bottom of the 44 high control, hence 42.
    EXPECT_EQ(control->buttonDownView()->x(), 188);
    EXPECT_EQ(control->buttonDownView()->y(), 42);
    EXPECT_EQ(control->buttonDownView()->height(), 2);
    delete control;

    // An empty title list is allowed and creates neither buttons nor an underline, so callers must
    // expect a null buttonDownView(). The selected index still reads 0.
    YJSegmentedControl *empty = YJSegmentedControl::segmentedControlFrame(QRect(0, 0, 375, 44), {}, Qt::white, Qt::gray,
                                                                          font, Qt::blue, Qt::blue, &spy);
    EXPECT_TRUE(empty->btnTitleSource.isEmpty());
    EXPECT_EQ(empty->buttonDownView(), nullptr);
    EXPECT_EQ(empty->selectedSegmentIndex(), 0);
    delete empty;
}

// A flag is on when the integer at its start is not zero: "3abc" counts as 3, while "x" and an
// empty text count as 0. Surrounding spaces do not matter.
TEST(FillInFlags, readTheLeadingInteger)
{
    const struct
    {
        const char *text;
        bool on;
    } cases[] = {{"", false}, {"0", false}, {"1", true}, {"2", true}, {"x", false}, {"3abc", true}, {" 0 ", false}};
    for (const auto &c : cases)
        EXPECT_EQ(AP_IsShowIsWriteModel::isOn(QString::fromUtf8(c.text)), c.on) << c.text;
    const AP_IsShowIsWriteModel flags =
        net::recordFrom<AP_IsShowIsWriteModel>(QJsonObject{{"Is_Show_BX", "1"}, {"Is_Show_LowerPrice_Data", "A,B"}});
    EXPECT_EQ(flags.Is_Show_BX, "1");
    EXPECT_EQ(flags.Is_Show_LowerPrice_Data, "A,B");
}

} // namespace
