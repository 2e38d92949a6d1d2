#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

#include "platform/SidewaysDrag.h"

#include <functional>

// A horizontal slider with two thumbs that select [left value, right value]
// on [minimum, maximum]. It knows nothing of prices: its owner listens to a
// touch ending inside it and snaps the values itself. A drag that starts on
// a thumb is the slider's. A screen reader hears it by its accessible name,
// with the two values as its value and its description (each thumb its
// own), and moves each thumb as a finger would.
class WLRangeSlider : public QWidget, public platform::SidewaysDragTaker
{
    Q_OBJECT
public:
    explicit WLRangeSlider(QWidget *parent = nullptr);

    double minValue() const { return m_min; }
    double maxValue() const { return m_max; }
    double leftValue() const { return m_left; }
    double rightValue() const { return m_right; }
    // Taken as they are and laid out at once.
    void setMinValue(double value);
    void setMaxValue(double value);
    void setLeftValue(double value);
    void setRightValue(double value);

    QColor thumbColor = Qt::white;
    QColor trackColor = QColor::fromRgbF(0.9, 0.9, 0.9);
    QColor trackHighlightTintColor = QColor::fromRgbF(0, 0.45, 0.94);
    double cornorRadiusScale = 1;
    void setTrackHighlightTintColor(const QColor &color);

    int thumbWidth() const { return height(); }
    double positionForValue(double value) const;
    static double boundaryForValue(double value, double minValue, double maxValue);
    QRectF trackRect() const;
    QRectF leftThumbRect() const;
    QRectF rightThumbRect() const;
    enum class Thumb { None, Left, Right };
    Thumb highlighted() const { return m_highlighted; }
    bool takesSidewaysDrag(const QPointF &at) const override;

    // A touch that ended inside the control.
    std::function<void()> touchUpInside;

    // What a reader hears a thumb at this value stand for: the number
    // itself, unless a slider of its own scale says otherwise.
    virtual QString thumbText(double value) const;
    // What a reader calls each thumb, and how far one step of it moves.
    QString leftThumbName;
    QString rightThumbName;
    double readerStep = 1;
    // A reader's move: the thumb goes to the value, kept within the scale
    // and short of the other thumb, and is let go inside the control.
    void moveThumb(Thumb thumb, double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF thumbRect(double value) const;
    void drawThumb(QPainter &painter, const QRectF &rect, bool highlighted) const;

    double m_min = 0;
    double m_max = 5;
    double m_left = 0;
    double m_right = 5;
    Thumb m_highlighted = Thumb::None;
    QPointF previousLoction;
};
