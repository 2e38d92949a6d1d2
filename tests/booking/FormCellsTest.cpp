/*
 * Checks the telephone entry row of the booking form at two screen widths: where its icon and
 * title land, and that clearing it empties the field and reports that once.
 */
#include "support/ScreenTest.h"

#include "booking/AP_UITableViewTELCell.h"

#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TextField.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class FormCellsTest : public ScreenTest
{};

TEST_F(FormCellsTest, theEntryRowPlacesItsIconByScreenWidthAndClears)
{
    for (const auto &[width, iconX, titleX] : {std::tuple{375, 17, 54}, std::tuple{414, 22, 59}}) {
        platform::Screen::setSize(width, 736);
        AP_UITableViewTELCell cell;
        EXPECT_EQ(cell.leftImg->x(), iconX);
        EXPECT_EQ(cell.leftLabel->x(), titleX);
        EXPECT_EQ(cell.leftLabel->text(), "联系手机");
        QStringList cleared;
        cell.textFileRight->setText("139");
        QObject::connect(&cell, &AP_UITableViewTELCell::blockTEL, [&](const QString &text) { cleared.append(text); });
        cell.deleteText();
        EXPECT_EQ(cell.textFileRight->text(), "");
        EXPECT_EQ(cleared, QStringList{""});
    }
    // The screen size outlives the cell, so the loop's last width, 414, is not left set.
    platform::Screen::setSize(375, 667);
}

} // namespace
