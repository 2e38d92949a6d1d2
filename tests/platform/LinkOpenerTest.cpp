/*
 * Opens one valid, one empty and one malformed address through a recording handler, and expects
 * only the valid one to arrive.
 */
#include "platform/LinkOpener.h"

#include <QList>

#include <gtest/gtest.h>

using platform::LinkOpener;

namespace {

TEST(LinkOpenerTest, HandsValidAddressesToTheHandlerAndRefusesTheRest)
{
    QList<QUrl> opened;
    LinkOpener::setHandler([&](const QUrl &address) { opened << address; });

    EXPECT_TRUE(LinkOpener::open(QUrl("https://store.example/app/id1")));
    EXPECT_FALSE(LinkOpener::open(QUrl()));
    EXPECT_FALSE(LinkOpener::open(QUrl("http://[::1")));
    // The handler holds a reference to the local list, so it is removed before the list goes.
    LinkOpener::setHandler({});

    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://store.example/app/id1")});
}

} // namespace
