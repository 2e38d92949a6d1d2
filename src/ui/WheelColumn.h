#pragma once

#include <QStringList>
#include <QWidget>

namespace ui {

// One spinning column of a wheel picker: the chosen row sits in the middle
// band with its neighbours fading above and below. Drag or turn the mouse
// wheel to spin; on release it settles on the nearest row. A tap on a
// neighbour turns to it.
class WheelColumn : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal offset READ offset WRITE setOffset)

public:
    static constexpr int RowHeight = 36;

    explicit WheelColumn(QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    // Keeps the current row when it still exists, else the last row.
    void setItems(const QStringList &items);
    int count() const { return int(m_items.size()); }

    int currentIndex() const { return m_current; }
    // Out-of-range indices are clamped; -1 only for an empty column.
    void setCurrentIndex(int index);

    // Rows spun past the first, fractional while spinning.
    qreal offset() const { return m_offset; }
    void setOffset(qreal offset);

signals:
    void currentIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void settleOn(int index);
    int clamped(int index) const;

    QStringList m_items;
    int m_current = -1;
    qreal m_offset = 0;
    qreal m_pressOffset = 0;
    QPointF m_pressPoint;
    bool m_dragged = false;
};

} // namespace ui
