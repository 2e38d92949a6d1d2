#include "flight/booking/AP_User_NameCell.h"
#include "booking/AP_User_NameTableViewCell.h"

#include "platform/Screen.h"
#include "platform/TableView.h"
#include "support/ScreenTest.h"

namespace {

class AP_User_NameCellTest : public ScreenTest
{};

// The cell holds a table of one traveller row under a 50-point header,
// filling the cell, with rows 114/667 of the screen high on orange.
TEST_F(AP_User_NameCellTest, HoldsOneTravellerRowInATableFillingIt)
{
    AP_User_NameCell cell(platform::TableViewCell::Style::Default, "AP_User_NameCell");
    cell.resize(375, 200);
    cell.show();
    QCoreApplication::processEvents();
    platform::TableView *table = cell.tableViewUser_Name;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->parentWidget(), cell.contentView());
    EXPECT_EQ(table->geometry(), QRect(0, 0, 375, 200));
    EXPECT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(table->numberOfRowsInSection(0), 1);
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 0}).height(), platform::Screen::height() * 114.0 / 667);
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 0}).top(), 50);
    EXPECT_EQ(table->backgroundColor(), QColor(255, 128, 0));
    auto *row = qobject_cast<AP_User_NameTableViewCell *>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->reuseIdentifier(), "tableViewUser_Name");
}

} // namespace
