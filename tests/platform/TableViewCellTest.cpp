/*
 * Exercises a table cell on its own, without a table around it. The tests set its style,
 * accessory, editing state or background, then look at the geometry, visibility and signals that
 * follow. BadgeCell stands for a cell subclass of an app: it counts its layouts and reuses, and
 * places a label from the content view's size, so a layout that comes too early or not at all
 * shows in the label's position.
 */
#include "PlatformFixture.h"

#include "platform/TableViewCell.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using namespace platform;

namespace {

// A cell of the app's own kind: a label laid out from the cell's size.
class BadgeCell : public TableViewCell
{
public:
    BadgeCell()
        : TableViewCell(Style::Default, QStringLiteral("badge"))
        , badge(new QLabel(contentView()))
    {
    }

    QLabel *badge;
    int layouts = 0;
    int reuses = 0;

    void prepareForReuse() override
    {
        TableViewCell::prepareForReuse();
        ++reuses;
    }

protected:
    void layoutSubviews() override
    {
        // The base class lays out first; the badge is placed from the content view's size, which
        // must be settled by then.
        TableViewCell::layoutSubviews();
        ++layouts;
        badge->setGeometry(contentView()->width() - 40, 0, 40, contentView()->height());
    }
};

TEST(TableViewCellTest, DetailLabelShowsInAllStylesButDefault)
{
    struct Case
    {
        TableViewCell::Style style;
        bool detailShown;
    };
    for (const Case &c : {Case{TableViewCell::Style::Default, false}, Case{TableViewCell::Style::Value1, true},
                          Case{TableViewCell::Style::Value2, true}, Case{TableViewCell::Style::Subtitle, true}}) {
        TableViewCell cell(c.style);
        cell.resize(375, 44);
        // isVisible() is false for a child as long as its parent is not shown, so without this the
        // styles with a detail label would fail too.
        cell.show();
        EXPECT_EQ(cell.detailTextLabel()->isVisible(), c.detailShown);
        EXPECT_FALSE(cell.imageView()->isVisible());
    }
}

TEST(TableViewCellTest, SubclassesLayOutOnResize)
{
    BadgeCell cell;
    cell.resize(375, 60);
    cell.show();
    // Taken after show(), which may lay out by itself; only the layouts caused by the second
    // resize should count.
    const int before = cell.layouts;

    cell.resize(320, 60);

    EXPECT_GT(cell.layouts, before);
    // QRect::right() is x + width - 1. With a content view 320 wide the badge starts at 280 and
    // its right edge is 319.
    EXPECT_EQ(cell.badge->geometry().right(), cell.contentView()->width() - 1);
}

TEST(TableViewCellTest, AccessoryAndEditingNarrowTheContent)
{
    BadgeCell cell;
    cell.resize(375, 44);
    cell.show();
    const int fullWidth = cell.contentView()->width();

    cell.setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    const int withAccessory = cell.contentView()->width();
    cell.setEditingControlKind(TableViewCell::EditingControl::Delete);
    cell.setEditing(true);

    EXPECT_LT(withAccessory, fullWidth);
    EXPECT_LT(cell.contentView()->width(), withAccessory);
    // The accessory takes room from the content's width, while the editing control also pushes the
    // content away from the left edge.
    EXPECT_GT(cell.contentView()->x(), 0);
}

TEST(TableViewCellTest, EditingControlAndDeleteButtonReportTaps)
{
    TableViewCell cell;
    cell.resize(375, 44);
    cell.show();
    QSignalSpy controlTaps(&cell, &TableViewCell::editingControlTapped);
    QSignalSpy confirms(&cell, &TableViewCell::deleteConfirmed);

    cell.setEditingControlKind(TableViewCell::EditingControl::Delete);
    // Choosing a kind is not enough to show the control; it appears only in editing.
    EXPECT_FALSE(cell.editingControl()->isVisible());
    cell.setEditing(true);
    cell.editingControl()->click();
    cell.showDeleteConfirmation(QStringLiteral("删除"))->click();

    EXPECT_EQ(controlTaps.count(), 1);
    EXPECT_EQ(confirms.count(), 1);
    EXPECT_EQ(cell.deleteConfirmationButton()->text(), QStringLiteral("删除"));
}

TEST(TableViewCellTest, ReuseClearsTheRowState)
{
    BadgeCell cell;
    cell.setSelected(true);
    cell.setHighlighted(true);
    cell.showDeleteConfirmation(QStringLiteral("删除"));

    cell.prepareForReuse();

    EXPECT_EQ(cell.reuses, 1);
    EXPECT_FALSE(cell.isSelected());
    EXPECT_FALSE(cell.isHighlighted());
    EXPECT_FALSE(cell.isShowingDeleteConfirmation());
}

TEST(TableViewCellTest, AccessoryViewIsOwnedAndReplaced)
{
    TableViewCell cell;
    QPointer<QWidget> first = new QLabel(QStringLiteral("¥860"));
    cell.setAccessoryView(first);
    EXPECT_EQ(first->parentWidget(), &cell);

    cell.setAccessoryView(new QLabel(QStringLiteral("¥920")));

    // No events are run before this check, so the replaced view must be deleted at once.
    EXPECT_TRUE(first.isNull());
}

} // namespace

namespace {

// A row that lets what lies behind it show must have that drawn first.
TEST(TableViewCellTest, OnlyAWhollyCoveringRowSkipsWhatLiesBehind)
{
    // WA_OpaquePaintEvent promises Qt that the widget paints all its pixels, so nothing is drawn
    // beneath it. One see-through trait is enough to lose it: a background alpha below 255,
    // rounded corners, or a border, here even one 0.6 wide.
    const struct
    {
        QColor background;
        qreal radius;
        qreal border;
        bool opaque;
    } cases[] = {
        {Qt::white, 0, 0, true},  {Qt::transparent, 0, 0, false}, {QColor(0, 0, 0, 200), 0, 0, false},
        {Qt::white, 5, 0, false}, {Qt::white, 0, 0.6, false},
    };
    for (const auto &c : cases) {
        TableViewCell cell;
        cell.setBackgroundColor(c.background);
        cell.setCornerRadius(c.radius);
        cell.setBorder(c.border, Qt::gray);
        EXPECT_EQ(cell.testAttribute(Qt::WA_OpaquePaintEvent), c.opaque)
            << c.background.alpha() << " " << c.radius << " " << c.border;
    }
}

} // namespace
