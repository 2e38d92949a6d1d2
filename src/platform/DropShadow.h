#pragma once

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QList>
#include <QPixmap>

namespace platform {

// A drop shadow that blurs once for each look of what it shadows: a widget
// whose shadow reaches over the pages above it (the tab bar) is drawn again
// whenever they change, and Qt's effect blurs the shadow anew each time.
// What it draws is Qt's shadow under the widget, kept for the last few looks
// of the widget while the shadow's settings stay.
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

    // A bar's looks it goes back and forth between (one for each chosen
    // tab), each blurred once while the shadow's settings stay.
    struct Look
    {
        QImage source;
        QPixmap drawn;
    };
    static constexpr int KeptLooks = 4;
    QList<Look> m_looks; // the newest first
};

} // namespace platform
