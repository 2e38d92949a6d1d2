#include "LineView.h"

#include "platform/ColorView.h"

namespace ui {

QWidget *lineView(const QRect &frame, QWidget *parent)
{
    auto *line = new platform::ColorView(QColor(199, 199, 199), parent);
    line->setGeometry(frame.x(), frame.y(), frame.width(), qMax(1, frame.height()));
    // A hairline takes no touches: they reach what lies under it.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

} // namespace ui
