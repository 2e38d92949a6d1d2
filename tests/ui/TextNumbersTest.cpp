/*
 * Checks that the number at the start of a text is read and trailing units ignored; without one
 * the result is 0.
 */
#include "ui/TextNumbers.h"

#include <gtest/gtest.h>

TEST(TextNumbers, leadingNumbers)
{
    EXPECT_EQ(ui::integerValue("100.0"), 100);
    EXPECT_EQ(ui::integerValue("2天"), 2);
    EXPECT_EQ(ui::integerValue(""), 0);
    EXPECT_EQ(ui::integerValue("abc"), 0);
    EXPECT_DOUBLE_EQ(ui::decimalValue("8.5"), 8.5);
    EXPECT_DOUBLE_EQ(ui::decimalValue("980元"), 980);
}
