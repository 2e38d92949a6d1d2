/*
 * Checks that a page stack refuses the swipe back once it holds the fill-in or the result page,
 * even with another page on top, while a stack of plain pages allows it.
 */
#include "flight/booking/AP_FillInTheOrderTableViewController.h"
#include "flight/booking/AP_MakeSureTheOrder.h"
#include "ui/NoNavViewController.h"

#include <gtest/gtest.h>

namespace {

TEST(BookingPagesSwipeBack, theFillInAndResultPagesBlockTheirStack)
{
    NoNavViewController search, above;
    AP_FillInTheOrderTableViewController fillIn;
    AP_MakeSureTheOrder result;

    EXPECT_FALSE(NoNavViewController::stackRefusesSwipeBack({&search, &above}));
    EXPECT_TRUE(NoNavViewController::stackRefusesSwipeBack({&search, &fillIn, &above}));
    EXPECT_TRUE(NoNavViewController::stackRefusesSwipeBack({&search, &result}));
}

} // namespace
