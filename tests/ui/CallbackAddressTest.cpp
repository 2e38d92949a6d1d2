/*
 * Checks when a visited address counts as the callback address: its encoded form must begin with
 * the given text, matching case.
 */
#include "ui/CallbackAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(CallbackAddressTest, APlainPrefixOfTheEncodedAddress)
{
    struct Case
    {
        const char *url;
        QString back;
        bool matches;
    };
    // The prefix need not end at a word, so "backwards" matches. An address inside a query does
    // not, as it is not at the start. "ä" is compared as %C3%A4, and an empty callback matches
    // nothing, although every text begins with it.
    const Case cases[] = {
        {"http://shop.test/back", "http://shop.test/back", true},
        {"http://shop.test/back?paid=1", "http://shop.test/back", true},
        {"http://shop.test/backwards", "http://shop.test/back", true},
        {"http://pay.test/next?to=http://shop.test/back", "http://shop.test/back", false},
        {"http://shop.test/Back", "http://shop.test/back", false},
        {"http://shop.test/b%C3%A4ck?x", "http://shop.test/bäck", true},
        {"http://shop.test/back", "", false},
        {"http://shop.test/", "http://shop.test/back", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ui::isCallbackAddress(QUrl(QString::fromUtf8(c.url)), c.back), c.matches) << c.url;
}

} // namespace
