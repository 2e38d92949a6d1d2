/*
 * Checks how ApplicationList pages through its results, with no screen and no service. The tests
 * call nextPage() for the number to request, then pass take() a generation and a made-up page, or
 * nullopt for a request that failed. The verdict tells whether the page was added, ended the
 * paging, failed or belonged to an older generation.
 */
#include "intl/ApplicationList.h"

#include <gtest/gtest.h>

using intl::ApplicationList;
using Taken = intl::ApplicationList::Taken;

namespace {

intl::ApplicationPage page(int total, int count, const QString &prefix = "A")
{
    intl::ApplicationPage out;
    out.total = total;
    for (int i = 0; i < count; ++i) {
        Sys_InternationalApply apply;
        apply.IA_ID = prefix + QString::number(i);
        out.applications << apply;
    }
    return out;
}

TEST(IntlApplicationList, PagesAreComparedBeforeTheyAreAdded)
{
    struct Step
    {
        int total;
        int count;
        Taken taken;
        int listed;
    };
    struct Case
    {
        const char *what;
        QList<Step> steps;
    };
    // The total is compared with the cards already listed, before the new ones go in. With total 8
    // the second page finds 6 of 8 and is added; only the third finds 8 of 8 and is Complete. A
    // page without a total compares 0 with 0, so its 3 rows are dropped.
    const Case cases[] = {
        {"total 8", {{8, 6, Taken::Page, 6}, {8, 2, Taken::Page, 8}, {8, 0, Taken::Complete, 8}}},
        {"total 6", {{6, 6, Taken::Page, 6}, {6, 0, Taken::Complete, 6}}},
        {"total 0", {{0, 0, Taken::Complete, 0}}},
        {"no total", {{0, 3, Taken::Complete, 0}}},
    };
    for (const Case &c : cases) {
        ApplicationList list;
        int asked = 0;
        for (const Step &step : c.steps) {
            EXPECT_EQ(list.nextPage(), ++asked) << c.what;
            EXPECT_EQ(list.take(list.generation(), page(step.total, step.count)), step.taken) << c.what;
            EXPECT_EQ(list.applications().size(), step.listed) << c.what;
            // noDate() follows the verdict, not the number of cards: it is true with 8 cards
            // listed once paging is complete.
            EXPECT_EQ(list.noDate(), step.taken == Taken::Complete) << c.what;
        }
    }
}

TEST(IntlApplicationList, AFailedPageKeepsTheCardsAndIsAskedAgain)
{
    ApplicationList list;
    list.nextPage();
    list.take(list.generation(), page(8, 6));
    EXPECT_EQ(list.nextPage(), 2);
    EXPECT_EQ(list.take(list.generation(), std::nullopt), Taken::Failed);
    EXPECT_EQ(list.applications().size(), 6);
    EXPECT_EQ(list.total(), 8);
    // The failure gave page 2 back, so the number isn't skipped.
    EXPECT_EQ(list.nextPage(), 2);
}

TEST(IntlApplicationList, ARefreshEmptiesAtOnceAndSetsOlderRepliesAside)
{
    ApplicationList list;
    list.nextPage();
    // Kept from before the refresh, as a request still under way would keep it; refresh() makes it
    // out of date.
    const int before = list.generation();
    list.take(before, page(8, 6));
    list.nextPage();
    list.refresh();
    EXPECT_TRUE(list.applications().isEmpty());
    EXPECT_EQ(list.nextPage(), 1);
    // The load-more sent before the refresh answers late.
    EXPECT_EQ(list.take(before, page(8, 2, "old")), Taken::Stale);
    EXPECT_TRUE(list.applications().isEmpty());
    EXPECT_EQ(list.take(list.generation(), page(8, 6, "new")), Taken::Page);
    EXPECT_EQ(list.applications().first().IA_ID, "new0");
    // A failed refresh starts again at the first page.
    list.refresh();
    list.nextPage();
    EXPECT_EQ(list.take(list.generation(), std::nullopt), Taken::Failed);
    EXPECT_EQ(list.nextPage(), 1);
}

} // namespace
