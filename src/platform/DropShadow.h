#pragma once

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPixmap>

namespace platform {

// A drop shadow that blurs once for each look of what it shadows: a widget
// whose shadow reaches over the pages above it (the tab bar) is drawn again
// whenever they change, and Qt's effect blurs the shadow anew each time.
// What it draws is Qt's shadow under the widget, kept while the widget looks
// the same and the shadow's settings stay.
class DropShadow : public QGraphicsDropShadowEffect
{
    Q_OBJECT

public:
    explicit DropShadow(QObject *parent = nullptr);

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    void forget();

    QPixmap m_drawn;
    QImage m_source;
};

} // namespace platform
