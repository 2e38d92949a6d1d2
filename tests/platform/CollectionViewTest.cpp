/*
 * Checks that sections can be appended to a collection view without disturbing what is on screen.
 * The data source has a section count that the tests raise between reloadData and appendSections,
 * and it counts the cells it hands out, which shows whether any were made anew. With fixed item
 * and header sizes, each position can be worked out by hand.
 */
#include "PlatformFixture.h"

#include "platform/CollectionView.h"

#include <QLabel>

namespace platform::testing {
namespace {

// Sections of ten 50-point items, one to a row, under a 20-point header;
// counts the cells it is asked for.
class Sections : public CollectionViewDataSource
{
public:
    int sections = 0;
    int cellsMade = 0;

    int numberOfSections(CollectionView *) override { return sections; }
    int numberOfItemsInSection(CollectionView *, int) override { return 10; }
    CollectionViewCell *cellForItemAtIndexPath(CollectionView *view, const IndexPath &indexPath) override
    {
        ++cellsMade;
        auto *cell = view->dequeueReusable<CollectionViewCell>(QStringLiteral("cell"));
        // The name carries the index path, such as "1.0", so a test can tell which item a reused
        // cell now stands for.
        cell->setObjectName(QStringLiteral("%1.%2").arg(indexPath.section).arg(indexPath.row));
        return cell;
    }
};

class CollectionViewTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        auto *layout = new CollectionViewFlowLayout;
        // One section is 20 + 10 * 50 = 520 points high, the figure behind the offsets in the
        // tests.
        layout->itemSize = QSizeF(300, 50);
        layout->headerReferenceSize = QSizeF(300, 20);
        layout->minimumLineSpacing = 0;
        view = std::make_unique<CollectionView>(layout);
        view->registerClass(QStringLiteral("cell"), [] { return new CollectionViewCell; });
        view->setDataSource(&data);
        view->resize(300, 400);
        view->show();
    }
    void TearDown() override
    {
        // The view goes before the base class takes its fixture down, and before the data source
        // it points to.
        view.reset();
        PlatformTest::TearDown();
    }

    Sections data;
    std::unique_ptr<CollectionView> view;
};

TEST_F(CollectionViewTest, AppendedSectionsKeepTheCellsShown)
{
    data.sections = 2; // 1,040 points, more than the view
    view->reloadData();
    view->setContentOffset(QPointF(0, 300));
    // Item 8 spans 420 to 470 in the content and the view shows 300 to 700, so its cell must
    // exist.
    CollectionViewCell *shown = view->cellForItemAtIndexPath({0, 8});
    ASSERT_NE(shown, nullptr);
    const int made = data.cellsMade;

    data.sections = 180;
    view->appendSections();
    EXPECT_EQ(view->numberOfSections(), 180);
    EXPECT_EQ(view->contentOffset(), QPointF(0, 300));
    // The same pointer as before: the cell was kept, not replaced by an equal one.
    EXPECT_EQ(view->cellForItemAtIndexPath({0, 8}), shown);
    EXPECT_EQ(data.cellsMade, made); // nothing in view was made again
    view->scrollToItemAtIndexPath({179, 0});
    EXPECT_NE(view->cellForItemAtIndexPath({179, 0}), nullptr);
}

TEST_F(CollectionViewTest, AppendedSectionsComingIntoViewGetTheirCells)
{
    data.sections = 1; // 520 points: the second section's top lies in the margin below the view
    view->reloadData();
    view->setContentOffset(QPointF(0, 100));
    EXPECT_EQ(view->cellForItemAtIndexPath({1, 0}), nullptr);

    data.sections = 3;
    view->appendSections();
    EXPECT_EQ(view->contentOffset(), QPointF(0, 100));
    // Section 1 starts at 520 and its first item at 540, below the visible 100 to 500 but near
    // enough to get a cell. That the cell was missing before the append shows that appendSections
    // made it.
    CollectionViewCell *next = view->cellForItemAtIndexPath({1, 0});
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->objectName(), "1.0");
    EXPECT_TRUE(next->isVisible());
}

} // namespace
} // namespace platform::testing
