/*
 * Checks how a row in a grouped table takes its share of a rounded section outline from its
 * position. The fixture is the table's data source: load() stores radius and stroke width, then
 * attaches itself, and the cells the table asks for are built with those values. Two static
 * helpers turn a cell's fill and stroke paths into short words, found by testing points against
 * the paths, so the expected shapes read as plain text.
 */
#include "support/ScreenTest.h"

#include "ui/KSKRoundCornerCell.h"

#include "platform/TableView.h"

#include <QLabel>
#include <QPainterPathStroker>

#include <gtest/gtest.h>

namespace {

// A grouped list of a one-row section and a three-row section, as the
// document and mileage-card pages build it.
class RoundCorners : public ScreenTest, public platform::TableViewDataSource
{
protected:
    // The base set-up comes first because it provides the window, which becomes the table's parent
    // and so owns it.
    void SetUp() override
    {
        ScreenTest::SetUp();
        table = new platform::TableView(platform::TableView::Style::Grouped, window.get());
        table->setGeometry(window->rect());
        table->show();
    }

    void load(qreal newRadius, qreal newStroke)
    {
        // Both values must be stored before the data source is set, because
        // cellForRowAtIndexPath() reads them when it builds a cell.
        radius = newRadius;
        stroke = newStroke;
        table->setDataSource(this);
    }

    int numberOfSections(platform::TableView *) override { return 2; }
    // One row makes section 0 both top and bottom of its shape; three rows give section 1 a top, a
    // middle and a bottom.
    int numberOfRowsInSection(platform::TableView *, int section) override { return section == 0 ? 1 : 3; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override
    {
        KSKRoundCornerCell *cell = KSKRoundCornerCell::cellWithTableView(
            tableView, platform::TableViewCell::Style::Value1, radius, indexPath, stroke, QColor(199, 199, 199));
        // Set again on each request, since a cell taken from the table's reuse store may have been
        // made for another position.
        cell->setIndexPath(indexPath);
        cell->textLabel()->setText(QStringLiteral("护照"));
        return cell;
    }

    KSKRoundCornerCell *cell(const platform::IndexPath &path) const
    {
        // Gives null when the table has no cell for the path or it is of another class, which is
        // why the table-driven test asserts before using it.
        return qobject_cast<KSKRoundCornerCell *>(table->cellForRowAtIndexPath(path));
    }

    // "TL TR BL BR" for the corners whose corner point lies outside the fill.
    static QString roundedCorners(const KSKRoundCornerCell *cell)
    {
        const QPainterPath &path = cell->layer().path;
        const qreal w = cell->width();
        const qreal h = cell->height();
        // Points lie one pixel inside each corner. With radius 8 the arc's centre is at (8, 8),
        // and (1, 1) is about 9.9 away, so it falls outside the fill; a square corner contains it.
        const std::pair<const char *, QPointF> corners[] = {
            {"TL", {1, 1}}, {"TR", {w - 1, 1}}, {"BL", {1, h - 1}}, {"BR", {w - 1, h - 1}}};
        QStringList rounded;
        for (const auto &[name, point] : corners)
            if (!path.contains(point))
                rounded << QString::fromLatin1(name);
        return rounded.join(' ');
    }

    // "top bottom" for the horizontal edges the outline runs along.
    static QString outlinedEdges(const KSKRoundCornerCell *cell)
    {
        // Widening the line to 1 pixel covers half a pixel on each side of it. A point 0.3 from an
        // edge is thus covered when the line runs along that edge, and the middle of the width
        // keeps clear of the corner arcs.
        QPainterPathStroker stroker;
        stroker.setWidth(1);
        const QPainterPath outline = stroker.createStroke(cell->strokeLayer().path);
        const qreal middle = cell->width() / 2.0;
        QStringList edges;
        if (outline.contains(QPointF(middle, 0.3)))
            edges << QStringLiteral("top");
        if (outline.contains(QPointF(middle, cell->height() - 0.3)))
            edges << QStringLiteral("bottom");
        return edges.join(' ');
    }

    platform::TableView *table = nullptr;
    qreal radius = 8;
    qreal stroke = 0.6;
};

TEST_F(RoundCorners, EachRowDrawsItsPartOfTheSectionsShape)
{
    // Each case gives a position, the expected kind of row, and the two helpers' words; an empty
    // word list means no rounded corner or no horizontal edge.
    struct Case
    {
        platform::IndexPath path;
        int type;
        QString rounded;
        QString edges;
    };
    // A middle row has neither top nor bottom line, so neighbouring rows join into one shape
    // without lines between them.
    const Case cases[] = {
        {{0, 0}, KSKRoundCornerCell::Only, "TL TR BL BR", "top bottom"},
        {{1, 0}, KSKRoundCornerCell::First, "TL TR", "top"},
        {{1, 1}, KSKRoundCornerCell::Middle, "", ""},
        {{1, 2}, KSKRoundCornerCell::Last, "BL BR", "bottom"},
    };
    load(8, 0.6);
    for (const Case &c : cases) {
        // Adds section and row to any failure message, since all cases share the same checks.
        SCOPED_TRACE(testing::Message() << c.path.section << "," << c.path.row);
        KSKRoundCornerCell *row = cell(c.path);
        // Stops here on null, because the following checks would dereference it.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->cellType(), c.type);
        EXPECT_EQ(roundedCorners(row), c.rounded);
        EXPECT_EQ(outlinedEdges(row), c.edges);
        // The outline always runs down the left side.
        EXPECT_TRUE(
            QPainterPathStroker().createStroke(row->strokeLayer().path).contains(QPointF(0.3, row->height() / 2.0)));
    }
}

// Only the corners change: the outline still runs along top and bottom.
TEST_F(RoundCorners, RadiusZeroGivesSquareCorners)
{
    load(0, 0.6);
    EXPECT_EQ(roundedCorners(cell({0, 0})), QString());
    EXPECT_EQ(outlinedEdges(cell({0, 0})), QStringLiteral("top bottom"));
}

TEST_F(RoundCorners, MovingARowRedrawsItsCorners)
{
    load(8, 0.6);
    KSKRoundCornerCell *row = cell({1, 0});

    // The same cell object moves from first to last row, so its type and path must be worked out
    // anew, with no top corners left over.
    row->setIndexPath({1, 2});

    EXPECT_EQ(row->cellType(), KSKRoundCornerCell::Last);
    EXPECT_EQ(roundedCorners(row), QStringLiteral("BL BR"));
}

TEST_F(RoundCorners, NoStrokeWidthDrawsNoOutline)
{
    load(8, 0);
    // A stroke width of 0 empties the outline path, while the fill keeps its rounded corners.
    EXPECT_TRUE(cell({0, 0})->strokeLayer().path.isEmpty());
    EXPECT_EQ(roundedCorners(cell({0, 0})), QStringLiteral("TL TR BL BR"));
}

TEST_F(RoundCorners, BackgroundColourFillsTheShape)
{
    load(8, 0.6);
    KSKRoundCornerCell *row = cell({0, 0});
    EXPECT_EQ(row->fillColor(), QColor(Qt::white));

    row->setBackgroundColor(QColor(235, 235, 235));

    // The colour must reach the layer that paints the shape as well as the getter; otherwise the
    // row would go on showing white.
    EXPECT_EQ(row->backgroundColor(), QColor(235, 235, 235));
    EXPECT_EQ(row->layer().fillColor, QColor(235, 235, 235));
}

TEST_F(RoundCorners, ARowWithoutATableIsATopRow)
{
    // Without a table there is no row count to compare with, so row 0 is treated as First rather
    // than Only. The identifier passed in gives way to the class's own, and an invalid colour
    // becomes mid grey.
    KSKRoundCornerCell row(nullptr, platform::TableViewCell::Style::Value1, QStringLiteral("other"), 8, {0, 0}, 0.6,
                           QColor());
    EXPECT_EQ(row.reuseIdentifier(), QStringLiteral("KSKRoundCornerCellID"));
    EXPECT_EQ(row.cellType(), KSKRoundCornerCell::First);
    EXPECT_EQ(row.strokeLayer().strokeColor, QColor(128, 128, 128));
}

} // namespace
