/*
 * Checks ui::SectionPlan, which is filled with runs of a kind and then answers by flat section
 * number. at() turns a number into a kind and an index within its run, and first() goes the other
 * way.
 */
#include "ui/SectionPlan.h"

#include <gtest/gtest.h>

namespace {

enum class Kind { Header, Item, Footer };
using Plan = ui::SectionPlan<Kind>;
using Ref = Plan::Ref;

// The second argument of add is the run's length; leaving it out adds one section.
Plan headerItemsFooter(int items)
{
    Plan plan;
    plan.add(Kind::Header).add(Kind::Item, items).add(Kind::Footer);
    return plan;
}

} // namespace

TEST(SectionPlanTest, sectionsMapToTheirKindAndIndexWithinTheRun)
{
    const Plan plan = headerItemsFooter(3);
    struct Case
    {
        int section;
        std::optional<Ref> expected;
    };
    // Three items put the header at 0, the items at 1 to 3 and the footer at 4; -1 and 5 lie just
    // outside.
    const Case cases[] = {
        {-1, std::nullopt},      {0, Ref{Kind::Header, 0}}, {1, Ref{Kind::Item, 0}}, {2, Ref{Kind::Item, 1}},
        {3, Ref{Kind::Item, 2}}, {4, Ref{Kind::Footer, 0}}, {5, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plan.at(c.section), c.expected) << "section " << c.section;
    EXPECT_EQ(plan.count(), 5);
}

TEST(SectionPlanTest, anEmptyRunAddsNoSection)
{
    struct Case
    {
        int items;
        QList<Kind> kinds;
        int footer;
    };
    // A length of zero or below adds nothing, so the footer moves up to 1; with two items it sits
    // at 3.
    const Case cases[] = {
        {0, {Kind::Header, Kind::Footer}, 1},
        {-2, {Kind::Header, Kind::Footer}, 1},
        {2, {Kind::Header, Kind::Item, Kind::Item, Kind::Footer}, 3},
    };
    for (const Case &c : cases) {
        const Plan plan = headerItemsFooter(c.items);
        EXPECT_EQ(plan.kinds(), c.kinds) << c.items;
        EXPECT_EQ(plan.count(), c.kinds.size()) << c.items;
        EXPECT_EQ(plan.first(Kind::Footer), c.footer) << c.items;
    }
    EXPECT_EQ(Plan().count(), 0);
    EXPECT_FALSE(Plan().at(0));
    // A kind without a section gives -1.
    EXPECT_EQ(headerItemsFooter(0).first(Kind::Item), -1);
}

TEST(SectionPlanTest, aKindMayComeBackInALaterRun)
{
    Plan plan;
    plan.add(Kind::Item, 2).add(Kind::Header).add(Kind::Item);
    // Sections 0 and 1 are the first run and 2 is the header, so 3 opens a new run whose index
    // restarts at 0.
    EXPECT_EQ(plan.at(3), (Ref{Kind::Item, 0}));
    EXPECT_EQ(plan.first(Kind::Item), 0);
}
