/*
 * Paints table cells so that the rows of a section look like one rounded card. The index path and
 * the table's row count decide which corners are round; that type, the radius and the cell's size
 * then give a fill path and an outline path. Both are stored and rebuilt when the index path
 * changes or the cell is laid out, so painting only draws them. The fill goes under the base
 * cell's own painting and the outline over it.
 */
#include "KSKRoundCornerCell.h"

#include "platform/TableView.h"

#include <QLabel>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace {

// Platform grey, for an outline given no colour.
const QColor OutlineGrey(128, 128, 128);

// A quarter arc around centre; a radius of 0 makes a square corner.
void corner(QPainterPath &path, const QPointF &centre, qreal radius, qreal startAngle, qreal sweep)
{
    // At radius 0 the centre is the corner point itself, so a line to it replaces the arc.
    if (radius <= 0) {
        path.lineTo(centre);
        return;
    }
    // Angles are in degrees, counter-clockwise from three o'clock, so 180 with a sweep of -90 runs
    // clockwise from the left side to the top.
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), startAngle, sweep);
}

} // namespace

const QString KSKRoundCornerCell::ReuseIdentifier = QStringLiteral("KSKRoundCornerCellID");

KSKRoundCornerCell::KSKRoundCornerCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    // The qualified call reaches the base cell's background, while this class's own setter changes
    // only the painted fill. The base paints after the fill and must let it show through.
    platform::TableViewCell::setBackgroundColor(Qt::transparent);
}

KSKRoundCornerCell::KSKRoundCornerCell(platform::TableView *tableView, Style style, const QString &, qreal radius,
                                       const platform::IndexPath &indexPath, qreal strokeLineWidth,
                                       const QColor &strokeColor)
    : KSKRoundCornerCell(style, ReuseIdentifier)
{
    m_radius = radius;
    m_tableView = tableView;
    contentView()->setAutoFillBackground(false);
    textLabel()->setAutoFillBackground(false);
    setBackgroundColor(Qt::white);
    if (strokeLineWidth > 0) {
        m_strokeLayer.lineWidth = strokeLineWidth;
        m_strokeLayer.strokeColor = strokeColor.isValid() ? strokeColor : OutlineGrey;
    }
    // Comes last, since a new index path works out the type from the table and builds the paths
    // from the radius and line width set above.
    setIndexPath(indexPath);
}

KSKRoundCornerCell *KSKRoundCornerCell::cellWithTableView(platform::TableView *tableView, Style style, qreal radius,
                                                          const platform::IndexPath &indexPath, qreal strokeLineWidth,
                                                          const QColor &strokeColor)
{
    if (tableView) {
        if (auto *reused =
                qobject_cast<KSKRoundCornerCell *>(tableView->dequeueReusableCellWithIdentifier(ReuseIdentifier)))
            return reused;
    }
    return new KSKRoundCornerCell(tableView, style, ReuseIdentifier, radius, indexPath, strokeLineWidth, strokeColor);
}

KSKRoundCornerCell *KSKRoundCornerCell::cellWithTableView(platform::TableView *tableView, Style style, qreal radius,
                                                          const platform::IndexPath &indexPath)
{
    // A line width of 0 means no outline, so the invalid colour is never used.
    return cellWithTableView(tableView, style, radius, indexPath, 0, QColor());
}

void KSKRoundCornerCell::setIndexPath(const platform::IndexPath &indexPath)
{
    if (indexPath == m_indexPath)
        return;
    m_indexPath = indexPath;
    // The type must be settled before the paths, which are built from it.
    autoSetCellType();
    updateShapes();
}

void KSKRoundCornerCell::autoSetCellType()
{
    const int rows = m_tableView ? m_tableView->numberOfRowsInSection(m_indexPath.section) : 0;
    // A lone row is tested first because it is both first and last. Of three rows, 0 is First, 1
    // Middle and 2 Last. Without a table the count is 0, so row 0 counts as First and later rows
    // as Middle.
    if (rows == 1)
        m_cellType = Only;
    else if (m_indexPath.row == 0)
        m_cellType = First;
    else if (m_indexPath.row == rows - 1)
        m_cellType = Last;
    else
        m_cellType = Middle;
}

void KSKRoundCornerCell::setBackgroundColor(const QColor &color)
{
    if (color == m_layer.fillColor)
        return;
    m_layer.fillColor = color;
    // The shape does not depend on the colour, so a repaint is enough.
    update();
}

QPainterPath KSKRoundCornerCell::bezierPathWithCellType(int cellType, qreal w, qreal h) const
{
    const qreal r = m_radius;
    QPainterPath path;
    switch (cellType) {
    case First:
        // With a radius of 10 and a width of 300 the path starts at (0, 10), curves to (10, 0),
        // runs to (290, 0) and curves to (300, 10); the bottom stays square to meet the next row.
        path.moveTo(0, r);
        corner(path, {r, r}, r, 180, -90);
        path.lineTo(w - r, 0);
        corner(path, {w - r, r}, r, 90, -90);
        path.lineTo(w, h);
        path.lineTo(0, h);
        path.closeSubpath();
        break;
    case Last:
        path.moveTo(0, h - r);
        // A positive sweep here: the path goes down the left side, along the bottom and up the
        // right.
        corner(path, {r, h - r}, r, 180, 90);
        path.lineTo(w - r, h);
        corner(path, {w - r, h - r}, r, 270, 90);
        path.lineTo(w, 0);
        path.lineTo(0, 0);
        path.closeSubpath();
        break;
    case Only:
        path.addRoundedRect(QRectF(0, 0, w, h), r, r);
        break;
    default:
        path.addRect(QRectF(0, 0, w, h));
        break;
    }
    return path;
}

QPainterPath KSKRoundCornerCell::strokePathWithCellType(int cellType, qreal w, qreal h) const
{
    const qreal s = m_strokeLayer.lineWidth;
    QPainterPath path;
    if (s <= 0)
        return path;
    // A pen is centred on its path, so the path lies half a line width inside the cell; otherwise
    // the outer half would be cut off.
    const qreal e = s / 2;
    // Corner centres stay at least e in, so square corners meet the sides.
    const qreal c = std::max(m_radius, e);
    // With a line of 2 and a corner radius of 10, e is 1, c is 10 and r is 9, so the line's outer
    // edge has radius 10, like the fill.
    const qreal r = c - e;
    switch (cellType) {
    case First:
        // The path is left open at the bottom, as Last is at the top, so no line is drawn between
        // neighbouring rows.
        path.moveTo(e, h);
        path.lineTo(e, c);
        corner(path, {c, c}, r, 180, -90);
        path.lineTo(w - c, e);
        corner(path, {w - c, c}, r, 90, -90);
        path.lineTo(w - e, h);
        break;
    case Last:
        path.moveTo(e, 0);
        path.lineTo(e, h - c);
        corner(path, {c, h - c}, r, 180, 90);
        path.lineTo(w - c, h - e);
        corner(path, {w - c, h - c}, r, 270, 90);
        path.lineTo(w - e, 0);
        break;
    case Only:
        path.addRoundedRect(QRectF(e, e, w - s, h - s), r, r);
        break;
    default:
        // Two separate strokes for the sides; the second moveTo keeps them from being joined.
        path.moveTo(e, 0);
        path.lineTo(e, h);
        path.moveTo(w - e, 0);
        path.lineTo(w - e, h);
        break;
    }
    return path;
}

void KSKRoundCornerCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    updateShapes();
}

void KSKRoundCornerCell::updateShapes()
{
    // Fill and outline are built from the same type and size, so they stay in step.
    m_layer.path = bezierPathWithCellType(m_cellType, width(), height());
    m_strokeLayer.path = strokePathWithCellType(m_cellType, width(), height());
    // Keeps the selection highlight inside the rounded corners too.
    if (m_radius > 0)
        setMask(QRegion(m_layer.path.toFillPolygon().toPolygon()));
    else
        clearMask();
    update();
}

void KSKRoundCornerCell::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints, as Qt allows only one
        // active painter on a widget at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(m_layer.path, m_layer.fillColor);
    }
    platform::TableViewCell::paintEvent(event);
    if (m_strokeLayer.lineWidth <= 0)
        return;
    // Opened after the base class has painted, so the outline lies on top of the cell's content.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_strokeLayer.strokeColor, m_strokeLayer.lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(m_strokeLayer.path);
}
