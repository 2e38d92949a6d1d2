/*
 * Drives a whole table through its public calls and through mouse, wheel and accessibility events,
 * and checks geometry, cell reuse, selection, editing and the section index. Most tests follow one
 * path: set up the source, load() it, act, then compare the table's answers with numbers worked
 * out from 44-point rows in a view 667 points high, or with the source's log. When a test changes
 * the row counts, it updates the source before telling the table, since the table asks the source
 * again. Tests that expect deferred deletions flush them by hand, as no event loop runs.
 */
#include "TableFixture.h"

#include "platform/TableSectionIndex.h"
#include "support/TestHelpers.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

using namespace platform;
using namespace platform::testing;

namespace {

// 3,500 rows in 26 lettered sections, like the city list.
QList<int> cityListRows()
{
    QList<int> rows(26, 134);
    // 26 * 134 is 3,484, so the first 16 sections get one row more. They hold 135 rows and the
    // others 134, which makes {25, 133} the last row of all.
    for (int i = 0; i < 3500 - 26 * 134; ++i)
        ++rows[i];
    return rows;
}

QStringList letters()
{
    QStringList titles;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        titles.append(QString(QLatin1Char(letter)));
    return titles;
}

class TableViewTest : public TableTest
{};

TEST_F(TableViewTest, LargeListBuildsOnlyTheRowsInView)
{
    source.headerTitles = letters();
    load(cityListRows());

    // 667 points of 44-point rows under 22-point headers, plus the margin.
    const int inView = 667 / 44 + 1;
    const int margin = 2 * TableView::VisibleMargin / 44 + 1;
    // The lower bound leaves room for the headers: 667 / 44 + 1 gives 16 rows, and the check
    // accepts 14.
    EXPECT_GE(source.created, inView - 2);
    EXPECT_LE(source.created, inView + margin);

    // Walks the whole content in steps shorter than the view. Cells leaving at the top must serve
    // the rows coming in below, or the count of created cells would grow towards 3,500.
    for (qreal y = 0; y < table->contentSize().height(); y += 250)
        table->setContentOffset(QPointF(0, y));
    table->reloadData();

    // Compared with the bound after the first load, all this scrolling and a full reload may cost
    // a single extra cell.
    EXPECT_LE(source.created, inView + margin + 1);
    // The last step asks for more than the content allows and is held at the content's height less
    // the view's. The reload keeps that offset.
    EXPECT_EQ(table->contentOffset().y(), table->contentSize().height() - 667);
    // A reused cell still showing its former row would have a text that differs from its present
    // path.
    for (TableViewCell *cell : table->visibleCells())
        EXPECT_EQ(cell->textLabel()->text(), TableSource::name(*table->indexPathForCell(cell)));
    EXPECT_EQ(table->indexPathsForVisibleRows().last(), (IndexPath{25, 133}));
}

// The names a reader hears walking the table's area, of the views drawn in it.
QStringList readingOf(TableView *table)
{
    QStringList names;
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(table->viewport());
    for (int i = 0; i < area->childCount(); ++i) {
        QAccessibleInterface *child = area->child(i);
        auto *view = qobject_cast<QWidget *>(child->object());
        EXPECT_EQ(area->indexOfChild(child), i);
        const QString name = child->text(QAccessible::Name);
        // Children also include hidden views and cells kept ready just outside the viewport.
        // Neither is drawn, so only visible, named views that touch the viewport count.
        if (!child->state().invisible && view->geometry().intersects(table->viewport()->rect()) && !name.isEmpty())
            names << name;
    }
    return names;
}

// A reader hears the table top to bottom as drawn, whichever rows were
// handed out again and in what order: the table header, each section's
// header before its rows, the table footer last.
TEST_F(TableViewTest, ReadsInTheOrderDrawnAsRowsAreReused)
{
    source.headerTitles = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    table->setTableHeaderView(new QLabel(QStringLiteral("表头")));
    table->setTableFooterView(new QLabel(QStringLiteral("表尾")));
    table->tableHeaderView()->resize(375, 40);
    table->tableFooterView()->resize(375, 40);
    load({12, 12, 12, 12});

    // Small steps, long jumps, steps back and an offset far past the end hand cells out in
    // different orders, so the order in which the views were created cannot pass for the order on
    // screen. At 5000 the table stops at its end, where the footer shows.
    for (const qreal y : {0.0, 44.0, 88.0, 400.0, 1000.0, 956.0, 600.0, 0.0, 5000.0}) {
        table->setContentOffset(QPointF(0, y));
        SCOPED_TRACE(y);
        const QStringList heard = readingOf(table.get());
        QStringList drawn;
        if (table->tableHeaderView()->geometry().intersects(viewport()->rect()))
            drawn << QStringLiteral("表头");
        QList<IndexPath> rows = table->indexPathsForVisibleRows();
        // Sorted here so that the expected reading does not depend on the order in which the table
        // lists its rows.
        std::sort(rows.begin(), rows.end());
        for (int section = 0; section < table->numberOfSections(); ++section) {
            QWidget *header = table->headerViewForSection(section);
            // A section's header may have no view at all when it is out of sight, or one that lies
            // outside the viewport; in both cases nothing is heard.
            if (header && header->geometry().intersects(viewport()->rect()))
                drawn << qobject_cast<QLabel *>(header)->text();
            for (const IndexPath &row : std::as_const(rows))
                if (row.section == section)
                    drawn << TableSource::name(row);
        }
        if (table->tableFooterView()->geometry().intersects(viewport()->rect()))
            drawn << QStringLiteral("表尾");
        EXPECT_EQ(heard, drawn);
    }
}

TEST_F(TableViewTest, RowGeometryFollowsHeightsAndHeaders)
{
    source.headerTitles = {QStringLiteral("A"), QStringLiteral("B")};
    // Mixes a fixed height with AutomaticDimension. With 22-point headers, section 0 has rows at
    // 22, 66 and 166, ends at 210, and the first row of section 1 starts at 232.
    source.rowHeight = [](const IndexPath &path) { return path.row == 1 ? 100.0 : TableView::AutomaticDimension; };
    load({3, 2});

    const QRectF second = table->rectForRowAtIndexPath({0, 1});
    EXPECT_EQ(second.height(), 100);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}).top(), second.bottom());
    EXPECT_GT(table->rectForRowAtIndexPath({1, 0}).top(), table->rectForRowAtIndexPath({0, 2}).bottom());
    EXPECT_EQ(table->indexPathForRowAtPoint(second.center()), (IndexPath{0, 1}));
    EXPECT_EQ(table->indexPathForRowAtPoint(QPointF(10, 1)), std::nullopt); // the header of section 0
    // Section 0 ends at row 2, and there is no section 2. Paths without a row give a null rect.
    EXPECT_TRUE(table->rectForRowAtIndexPath({0, 3}).isNull());
    EXPECT_TRUE(table->rectForRowAtIndexPath({2, 0}).isNull());
}

TEST_F(TableViewTest, ScrollsARowToTheAskedPosition)
{
    load({200});
    const IndexPath target{0, 100};
    const QRectF row = table->rectForRowAtIndexPath(target);
    struct Case
    {
        TableView::ScrollPosition position;
        qreal rowYInView;
    };
    // Row 100 starts at 4400. Top scrolls to 4400, Middle to 4400 - 311.5 = 4088.5, and Bottom to
    // 4400 - 623 = 3777.
    for (const Case &c :
         {Case{TableView::ScrollPosition::Top, 0}, Case{TableView::ScrollPosition::Middle, 667 / 2.0 - 22},
          Case{TableView::ScrollPosition::Bottom, 667 - 44}}) {
        // Each case starts from the top, so none is helped by where the last one left the table.
        table->setContentOffset(QPointF(0, 0));
        table->scrollToRowAtIndexPath(target, c.position, false);
        EXPECT_EQ(row.top() - table->contentOffset().y(), c.rowYInView);
        EXPECT_NE(table->cellForRowAtIndexPath(target), nullptr);
    }

    const QPointF before = table->contentOffset();
    // The Bottom case left the offset at 3777, so row 99, from 4356 to 4400, is wholly in view and
    // None has nothing to move.
    table->scrollToRowAtIndexPath({0, 99}, TableView::ScrollPosition::None, false);
    EXPECT_EQ(table->contentOffset(), before); // already in view
    table->scrollToRowAtIndexPath({0, 199}, TableView::ScrollPosition::Top, false);
    EXPECT_EQ(table->contentOffset().y(), table->contentSize().height() - 667); // clamped at the end
    // There is no section 3, so the request is ignored and the offset stays at 8800 - 667 = 8133.
    table->scrollToRowAtIndexPath({3, 0}, TableView::ScrollPosition::Top, false);
    EXPECT_EQ(table->contentOffset().y(), table->contentSize().height() - 667);
}

TEST_F(TableViewTest, TapSelectsTheRowAndDeselectsThePrevious)
{
    load({5});

    tapRow({0, 1});
    tapRow({0, 3});

    // The order matters to a delegate: the old row is let go before the new one is reported.
    EXPECT_EQ(source.log, QStringList({"select 0-1", "deselect 0-1", "select 0-3"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 3}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 3})->isSelected());
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 1})->isSelected());
}

TEST_F(TableViewTest, WithoutSelectionTapsReportNothing)
{
    load({5});
    table->setAllowsSelection(false);

    tapRow({0, 1});

    EXPECT_TRUE(source.log.isEmpty());
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
}

TEST_F(TableViewTest, ButtonsInsideACellKeepTheirTaps)
{
    int clicks = 0;
    source.makeCell = [&](TableView *, const IndexPath &) {
        auto *cell = new TableViewCell;
        auto *button = new QPushButton(QStringLiteral("拨打"), cell->contentView());
        button->setObjectName(QStringLiteral("call"));
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        return cell;
    };
    load({2});

    QTest::mouseClick(table->cellForRowAtIndexPath({0, 0})->findChild<QPushButton *>(QStringLiteral("call")),
                      Qt::LeftButton);

    EXPECT_EQ(clicks, 1);
    // The button takes the click for itself. If the table saw it as well, a "select 0-0" would be
    // logged.
    EXPECT_TRUE(source.log.isEmpty());
}

TEST_F(TableViewTest, DraggingScrollsWithoutSelecting)
{
    load({100});

    drag(QPoint(100, 500), QPoint(100, 200));

    // The content follows the finger by the full 300 points; the distance needed to tell a drag
    // from a tap is not lost.
    EXPECT_EQ(table->contentOffset().y(), 300);
    EXPECT_TRUE(source.log.isEmpty());
    // Content y 500 now lies under the finger's last place, 500 - 300 = 200. That is row 11, which
    // also must not keep a pressed look.
    EXPECT_FALSE(table->cellForRowAtIndexPath(*table->indexPathForRowAtPoint(QPointF(100, 500)))->isHighlighted());

    drag(QPoint(100, 200), QPoint(100, 203)); // within the slop: a tap on (300 + 200) / 44
    EXPECT_EQ(source.log, QStringList{"select 0-11"});
}

TEST_F(TableViewTest, DraggingPastTheEndsSpringsBack)
{
    load({30});

    // Pulling down at the top moves past the start, and the offset is back at 0 as soon as the
    // finger lifts.
    drag(QPoint(100, 100), QPoint(100, 400));
    EXPECT_EQ(table->contentOffset().y(), 0);

    // 30 rows are 1,320 points high, so the largest offset is 653. One drag of 600 stops short of
    // it; the second runs past the end.
    drag(QPoint(100, 600), QPoint(100, 0));
    drag(QPoint(100, 600), QPoint(100, 0));
    EXPECT_EQ(table->contentOffset().y(), table->contentSize().height() - 667);
}

TEST_F(TableViewTest, WheelScrolls)
{
    load({100});

    // A wheel notch is 120 in Qt's angle delta, so this is two notches, negative for scrolling
    // down. The pixel delta is left null, as with an ordinary mouse.
    QWheelEvent wheel(QPointF(100, 100), viewport()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport(), &wheel);

    EXPECT_GT(table->contentOffset().y(), 0);
}

TEST_F(TableViewTest, ScrollDisabledIgnoresDrags)
{
    load({100});
    table->setScrollEnabled(false);

    drag(QPoint(100, 500), QPoint(100, 200));

    EXPECT_EQ(table->contentOffset().y(), 0);
    // With scrolling off the drag must not turn into a tap on the row it began on.
    EXPECT_TRUE(source.log.isEmpty());
}

TEST_F(TableViewTest, PlainHeadersStickWhileGroupedHeadersScrollAway)
{
    source.headerTitles = {QStringLiteral("A"), QStringLiteral("B")};
    for (TableView::Style style : {TableView::Style::Plain, TableView::Style::Grouped}) {
        makeTable(style);
        load({50, 50});
        // 300 is well inside section 0, whose 50 rows alone are 2,200 points high. Its header has
        // left its natural place but its rows fill the view.
        table->setContentOffset(QPointF(0, 300));

        QWidget *header = table->headerViewForSection(0);
        if (style == TableView::Style::Plain) {
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->y(), 0);
            EXPECT_EQ(qobject_cast<QLabel *>(header)->text(), QStringLiteral("A"));
        } else {
            // A grouped header leaves with its section's top, and a header out of sight has no
            // view.
            EXPECT_EQ(header, nullptr);
        }
    }
}

TEST_F(TableViewTest, UnusualDataIsSafe)
{
    struct Case
    {
        const char *name;
        QList<int> rows;
        std::function<TableViewCell *(TableView *, const IndexPath &)> makeCell;
        int cells;
    };
    const auto nullCell = [](TableView *, const IndexPath &) -> TableViewCell * { return nullptr; };
    // An empty makeCell falls back to the source's own cells. The last number is how many cells
    // the table must show, each 44 points high; for a null cell the table has to put in one of its
    // own.
    const QList<Case> cases = {
        {"no sections", {}, {}, 0},
        {"empty sections", {0, 0, 0}, {}, 0},
        {"null cells", {3}, nullCell, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        source.makeCell = c.makeCell;
        // The same source is handed to the same table in each round, so setting it again must make
        // the table ask for its rows anew.
        load(c.rows);
        EXPECT_EQ(table->visibleCells().size(), c.cells);
        EXPECT_EQ(table->contentSize().height(), c.cells * 44);
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        drag(QPoint(10, 300), QPoint(10, 100));
        // In the first two cases even row {0, 0} does not exist. Taps, drags and scrolling must
        // cope with that, and {4, 4}, which exists in none, must not enter the selection.
        table->scrollToRowAtIndexPath({0, 0}, TableView::ScrollPosition::Middle, false);
        table->selectRowAtIndexPath({4, 4});
        EXPECT_FALSE(table->indexPathsForSelectedRows().contains(IndexPath{4, 4}));
    }
}

TEST_F(TableViewTest, RowsOfHeightZeroGetNoCell)
{
    source.rowHeight = [](const IndexPath &path) { return path.row == 1 ? 0.0 : 44.0; };
    load({3});

    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1}), nullptr);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}).top(), 44);
    // Row 1 starts and ends at 44, so the point at 44 belongs to row 2, the first row there with
    // any height.
    EXPECT_EQ(table->indexPathForRowAtPoint(QPointF(10, 44)), (IndexPath{0, 2}));
}

TEST_F(TableViewTest, ReloadPastTheNewEndClampsTheOffset)
{
    load({300});
    table->setContentOffset(QPointF(0, 10000));

    source.rows = {20};
    table->reloadData();

    // 20 rows are 880 points high, which leaves an offset of 213, with the last row at the bottom
    // of the view.
    EXPECT_EQ(table->contentOffset().y(), 20 * 44 - 667);
    EXPECT_EQ(table->indexPathsForVisibleRows().last(), (IndexPath{0, 19}));

    source.rows = {2};
    table->reloadData();
    // Two rows take 88 points, less than the view. The limit stops at 0 instead of becoming 88 -
    // 667.
    EXPECT_EQ(table->contentOffset().y(), 0);
}

TEST_F(TableViewTest, DeletingRowsMovesTheSelectionAlong)
{
    load({10});
    table->selectRowAtIndexPath({0, 5});

    // The source has to hold the new count before the table is told of the deletion.
    source.rows = {9};
    table->deleteRowsAtIndexPaths({{0, 2}});
    // The selection stays with the row and not with its number: with row 2 gone, the former row 5
    // is row 4.
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 4}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 4})->isSelected());
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 5})->isSelected());

    source.rows = {8};
    table->deleteRowsAtIndexPaths({{0, 4}});
    // Deleting the selected row itself leaves nothing selected; its neighbour does not inherit the
    // selection.
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);

    table->selectRowAtIndexPath({0, 1});
    source.rows = {9};
    table->insertRowsAtIndexPaths({{0, 0}});
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
    // Had the cells only been shifted down by one, the last row would still read "0-7". The text
    // shows that moved rows are asked for again.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 8})->textLabel()->text(), QStringLiteral("0-8"));
}

TEST_F(TableViewTest, ReloadingARowAsksForItAgain)
{
    QStringList names = {"甲", "乙", "丙"};
    source.makeCell = [&](TableView *t, const IndexPath &path) {
        TableViewCell *cell = t->dequeueReusableCellWithIdentifier(QStringLiteral("name"));
        if (!cell)
            cell = new TableViewCell(TableViewCell::Style::Default, QStringLiteral("name"));
        cell->textLabel()->setText(names.value(path.row));
        return cell;
    };
    load({3});
    table->selectRowAtIndexPath({0, 0});

    names[1] = QStringLiteral("丁");
    table->reloadRowsAtIndexPaths({{0, 1}});

    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->textLabel()->text(), QStringLiteral("丁"));
    // Reloading single rows keeps the selection, whereas reloadData() below drops it.
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 0}));
    table->reloadData();
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
}

TEST_F(TableViewTest, FixedCellsWithoutIdentifierSurviveScrolling)
{
    // These cells have no identifier and the test hands out the same one for a row each time. The
    // table must therefore keep them alive when they scroll out of view, as the source will return
    // them again.
    QList<QPointer<TableViewCell>> cells;
    for (int i = 0; i < 40; ++i)
        cells.append(new TableViewCell(TableViewCell::Style::Value1));
    source.makeCell = [&](TableView *, const IndexPath &path) { return cells.value(path.row).data(); };
    load({40});

    table->scrollToRowAtIndexPath({0, 39}, TableView::ScrollPosition::Bottom, false);
    table->scrollToRowAtIndexPath({0, 0}, TableView::ScrollPosition::Top, false);
    // Runs any deletion the table may have postponed, so that a cell given to deleteLater() shows
    // up as a null QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](const auto &cell) { return !cell.isNull(); }));
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), cells.first());
}

TEST_F(TableViewTest, SwipeLeftRevealsDeleteOnEditableRows)
{
    source.editable = [](const IndexPath &path) { return path.row != 2; };
    load({5});

    // Row 2 is not editable, so the same swipe that opens row 1 below must do nothing here.
    drag(centerOf({0, 2}), centerOf({0, 2}) - QPoint(120, 0));
    EXPECT_EQ(table->deleteConfirmationButton(), nullptr);

    drag(centerOf({0, 1}), centerOf({0, 1}) - QPoint(120, 0));
    QPushButton *button = table->deleteConfirmationButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("删除"));
    // A sideways drag belongs to the row and leaves the scroll offset alone.
    EXPECT_EQ(table->contentOffset().y(), 0);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(source.log, QStringList{"delete 0-1"});
    // The source here only logs the commit and deletes no row, yet the button goes away.
    EXPECT_EQ(table->deleteConfirmationButton(), nullptr);
}

// A press lifted off the list, as when a drag around it takes the finger
// over, chooses no row.
TEST_F(TableViewTest, APressLiftedOffTheListChoosesNothing)
{
    load({5});
    const QPoint row = centerOf({0, 1});

    send(QEvent::MouseButtonPress, row, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(-10000, -10000), Qt::NoButton);
    EXPECT_TRUE(source.log.isEmpty());

    // A full tap on the same row afterwards shows that the abandoned press left nothing behind.
    send(QEvent::MouseButtonPress, row, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, row, Qt::NoButton);
    EXPECT_EQ(source.log, QStringList{"select 0-1"});
}

TEST_F(TableViewTest, ATapElsewhereOnlyPutsTheDeleteButtonAway)
{
    source.editable = [](const IndexPath &) { return true; };
    source.deleteTitle = QStringLiteral("移除");
    load({5});
    table->showDeleteConfirmationForRow({0, 3});
    EXPECT_EQ(table->deleteConfirmationButton()->text(), QStringLiteral("移除"));

    tapRow({0, 0});

    EXPECT_EQ(table->deleteConfirmationButton(), nullptr);
    // The tap is used up by closing the button: it neither selects row 0 nor deletes row 3.
    EXPECT_TRUE(source.log.isEmpty());
}

TEST_F(TableViewTest, DeletingTheConfirmedSelectedRow)
{
    source.editable = [](const IndexPath &) { return true; };
    // Deletes the row from inside the commit, which itself runs inside the button's click. The
    // row's cell must outlive that click, so its deletion has to wait.
    source.onCommit = [&](const IndexPath &path) {
        --source.rows[path.section];
        table->deleteRowsAtIndexPaths({path});
    };
    load({3});
    table->selectRowAtIndexPath({0, 2});
    table->showDeleteConfirmationForRow({0, 2});

    QTest::mouseClick(table->deleteConfirmationButton(), Qt::LeftButton);
    // Carries out the postponed deletions before the row and cell counts are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
    EXPECT_EQ(table->visibleCells().size(), 2);
}

TEST_F(TableViewTest, EditModeShowsDeleteControlsOnEditableRows)
{
    source.editable = [](const IndexPath &path) { return path.row == 0; };
    load({2});
    table->setEditing(true);

    TableViewCell *editable = table->cellForRowAtIndexPath({0, 0});
    EXPECT_TRUE(editable->editingControl()->isVisible());
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 1})->editingControl()->isVisible());

    // The control only asks for confirmation; nothing reaches the log until the delete button is
    // clicked too.
    editable->editingControl()->click();
    ASSERT_NE(table->deleteConfirmationButton(), nullptr);
    table->deleteConfirmationButton()->click();
    EXPECT_EQ(source.log, QStringList{"delete 0-0"});

    table->setEditing(false);
    EXPECT_FALSE(editable->editingControl()->isVisible());
}

TEST_F(TableViewTest, MultipleSelectionDuringEditingTogglesRows)
{
    load({5});
    table->setAllowsMultipleSelectionDuringEditing(true);
    table->setEditing(true);

    tapRow({0, 3});
    tapRow({0, 1});
    // The mark toggles its row just as a tap on the row does, so the already selected row 3 is let
    // go and row 1 stays.
    table->cellForRowAtIndexPath({0, 3})->editingControl()->click();

    EXPECT_EQ(source.log, QStringList({"select 0-3", "select 0-1", "deselect 0-3"}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{(IndexPath{0, 1})});

    table->setEditing(false);
    // Leaving edit mode clears the selection. After it the table again holds one row at a time, so
    // row 4 replaces row 2.
    EXPECT_TRUE(table->indexPathsForSelectedRows().isEmpty());
    tapRow({0, 2});
    tapRow({0, 4});
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{(IndexPath{0, 4})});
}

// In edit mode a row's selection mark reads as a check box ticked with the
// row, and the row as checkable with it.
TEST_F(TableViewTest, SelectionMarksReadAsCheckBoxesTickedWithTheirRows)
{
    load({3});
    table->setAllowsMultipleSelectionDuringEditing(true);
    table->setEditing(true);
    tapRow({0, 1});
    // Row 2 is ticked through its mark and unticked by a tap on the row. Only row 1 stays checked,
    // and mark and row must agree on it whichever way it was changed.
    table->cellForRowAtIndexPath({0, 2})->editingControl()->click();
    tapRow({0, 2});

    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        TableViewCell *cell = table->cellForRowAtIndexPath({0, row});
        QAccessibleInterface *mark = QAccessible::queryAccessibleInterface(cell->editingControl());
        EXPECT_EQ(mark->role(), QAccessible::CheckBox);
        EXPECT_EQ(mark->text(QAccessible::Name), "选择");
        EXPECT_TRUE(mark->state().checkable);
        EXPECT_EQ(mark->state().checked, row == 1);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(cell);
        EXPECT_TRUE(read->state().checkable);
        EXPECT_EQ(read->state().checked, row == 1);
    }
    table->setEditing(false);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(table->cellForRowAtIndexPath({0, 1}))->state().checkable);
}

TEST_F(TableViewTest, IndexTitleScrollsToItsSection)
{
    source.headerTitles = letters();
    source.indexTitles = QStringList{QStringLiteral("热门")} + letters();
    // An extra title comes before the letters, so title 0 and "A" both lead to section 0, while
    // title 4, "D", leads to section 3.
    source.sectionForIndex = [](int index) { return qMax(0, index - 1); };
    load(QList<int>(26, 10));
    TableSectionIndex *index = table->sectionIndexView();
    ASSERT_TRUE(index->isVisible());

    QTest::mouseClick(index, Qt::LeftButton, {}, index->titleRect(4).center()); // "D"
    // Each section is 22 + 10 * 44 = 462 points high, so section 3 starts at 1386.
    EXPECT_EQ(table->contentOffset().y(), table->rectForSection(3).top());

    QTest::mouseClick(index, Qt::LeftButton, {}, index->titleRect(0).center());
    EXPECT_EQ(table->contentOffset().y(), 0);
    EXPECT_TRUE(source.log.isEmpty());

    source.indexTitles.clear();
    table->reloadData();
    EXPECT_FALSE(index->isVisible());
}

TEST_F(TableViewTest, TableHeaderAndFooterScrollWithTheRows)
{
    load({3});
    auto *header = new QWidget;
    header->resize(10, 120);
    table->setTableHeaderView(header);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).top(), 120);
    // The table stretches the header to its own width and takes only the height from the view.
    EXPECT_EQ(header->width(), 375);

    // Resizing the header from outside, with no call on the table, must move the rows and their
    // cells.
    header->resize(375, 60);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).top(), 60);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->y(), 60);

    auto *footer = new QWidget;
    footer->resize(375, 30);
    table->setTableFooterView(footer);
    EXPECT_EQ(table->contentSize().height(), 60 + 3 * 44 + 30);

    QPointer<QWidget> replaced = header;
    table->setTableHeaderView(nullptr);
    // The table owns its header and deletes it through the event queue, so the deletion is run
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(replaced.isNull());
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).top(), 0);
}

TEST_F(TableViewTest, SectionViewsComeFromTheDelegateOnlyInView)
{
    struct Headers : TableSource
    {
        QList<int> asked;
        qreal heightForHeaderInSection(TableView *, int) override { return 30; }
        QWidget *viewForHeaderInSection(TableView *, int section) override
        {
            asked.append(section);
            return new QLabel(QStringLiteral("第%1组").arg(section));
        }
    } headers;
    headers.rows = QList<int>(100, 5);
    table->setDataSource(&headers);
    table->setDelegate(&headers);

    // A section takes 30 + 5 * 44 = 250 points, so three of them reach into the view. A fourth is
    // allowed for the margin; asking for all 100 is not.
    EXPECT_LE(headers.asked.size(), 4);
    EXPECT_EQ(qobject_cast<QLabel *>(table->headerViewForSection(1))->text(), QStringLiteral("第1组"));
    table->setDelegate(nullptr);
}

TEST_F(TableViewTest, RendersAGroupedTableWithChineseText)
{
    makeTable(TableView::Style::Grouped);
    source.headerTitles = {QStringLiteral("常用旅客"), QStringLiteral("出差信息"), QStringLiteral("联系人")};
    source.makeCell = [](TableView *, const IndexPath &path) {
        auto *cell = new TableViewCell(TableViewCell::Style::Value1);
        cell->textLabel()->setText(QStringLiteral("出发城市 %1").arg(path.row + 1));
        cell->detailTextLabel()->setText(QStringLiteral("北京"));
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        return cell;
    };
    load({2, 3, 1});

    const QString path = QDir(dataDir()).filePath(QStringLiteral("grouped-table.png"));
    // Rendered to a file and read back, so the picture that is measured and checked for content is
    // the one that was written.
    ASSERT_TRUE(testing_support::grabToPng(table.get(), path));
    const QImage image(path);
    EXPECT_EQ(image.size(), QSize(375, 667) * image.devicePixelRatio());
    EXPECT_FALSE(testing_support::isBlank(image));
}

} // namespace

namespace {

TEST(TableViewBackground, KeepsItsColourUnderAStyledPage)
{
    QWidget page;
    page.setObjectName(QStringLiteral("page"));
    // This rule matches each widget below the page, the table and its viewport included, and would
    // paint them white.
    page.setStyleSheet(QStringLiteral("QWidget { background: white; }"));
    page.resize(200, 200);
    auto *table = new TableView(TableView::Style::Grouped, &page);
    table->setGeometry(0, 0, 200, 200);
    table->setBackgroundColor(QColor(235, 235, 235));
    page.show();
    QCoreApplication::processEvents();
    const QImage image = table->viewport()->grab().toImage();
    // The table has no data source, so no row covers this point and the pixel shows the table's
    // own background.
    EXPECT_EQ(QColor(image.pixel(100, 150)), QColor(235, 235, 235));
}

} // namespace
