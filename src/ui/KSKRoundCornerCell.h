#pragma once

#include "platform/IndexPath.h"
#include "platform/TableViewCell.h"

#include <QPainterPath>
#include <QPointer>

namespace platform {
class TableView;
}

// A grouped row that draws its part of one outlined shape per section: the
// first row carries the group's rounded top corners, the last its rounded
// bottom corners, an only row all four, and no lines run between rows.
class KSKRoundCornerCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    // The row's place in its section.
    enum CellType { First = 0, Middle = 1, Last = 2, Only = 3 };

    // A painted shape: the row's own fill, or the outline above it.
    struct ShapeLayer
    {
        QPainterPath path;
        QColor fillColor = Qt::transparent;
        QColor strokeColor;
        qreal lineWidth = 0;
    };

    static const QString ReuseIdentifier; // "KSKRoundCornerCellID"

    // Plain creation: the row's platform background is clear.
    explicit KSKRoundCornerCell(Style style = Style::Default, const QString &reuseIdentifier = {},
                                QWidget *parent = nullptr);
    // Registers under ReuseIdentifier whatever identifier is passed. A stroke
    // width of 0 draws no outline; an invalid colour strokes in grey.
    KSKRoundCornerCell(platform::TableView *tableView, Style style, const QString &reuseIdentifier, qreal radius,
                       const platform::IndexPath &indexPath, qreal strokeLineWidth, const QColor &strokeColor);

    // A reusable row of the table, or a new one. A reused row keeps its old
    // position until the caller sets indexPath.
    static KSKRoundCornerCell *cellWithTableView(platform::TableView *tableView, Style style, qreal radius,
                                                 const platform::IndexPath &indexPath, qreal strokeLineWidth,
                                                 const QColor &strokeColor);
    static KSKRoundCornerCell *cellWithTableView(platform::TableView *tableView, Style style, qreal radius,
                                                 const platform::IndexPath &indexPath);

    platform::IndexPath indexPath() const { return m_indexPath; }
    // A different position recomputes cellType and redraws.
    void setIndexPath(const platform::IndexPath &indexPath);
    platform::TableView *tableView() const { return m_tableView; }
    qreal radius() const { return m_radius; }
    int cellType() const { return m_cellType; }

    // The row's colour is the fill of its shape, not a rectangle.
    QColor backgroundColor() const { return m_layer.fillColor; }
    void setBackgroundColor(const QColor &color);
    QColor fillColor() const { return m_layer.fillColor; }

    const ShapeLayer &layer() const { return m_layer; }
    ShapeLayer &strokeLayer() { return m_strokeLayer; }
    const ShapeLayer &strokeLayer() const { return m_strokeLayer; }

    // Sets cellType from the position and the table's row count.
    void autoSetCellType();
    QPainterPath bezierPathWithCellType(int cellType, qreal width, qreal height) const;
    QPainterPath strokePathWithCellType(int cellType, qreal width, qreal height) const;

protected:
    void layoutSubviews() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateShapes();

    QPointer<platform::TableView> m_tableView;
    platform::IndexPath m_indexPath{-1, -1};
    qreal m_radius = 0;
    int m_cellType = First;
    ShapeLayer m_layer;
    ShapeLayer m_strokeLayer;
};
