#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A view of one colour, as a hairline or a band: it paints the colour itself.
// Filled through its palette instead, a view inside a table takes the table's
// background role and draws the white of the palette's base, and a style
// sheet above it paints its own background in place of the fill; neither
// changes what this view draws. Like a plain view it handles no touches
// itself: a press on it goes to its parent.
class ColorView : public QWidget
{
    Q_OBJECT

public:
    explicit ColorView(const QColor &color, QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // Rounds the view's corners, drawn smooth as a style sheet's
    // border-radius draws them (a box of one colour, with no sheet to polish).
    qreal cornerRadius() const { return m_radius; }
    void setCornerRadius(qreal radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    qreal m_radius = 0;
};

} // namespace platform
