#include "LineView.h"

#include <QLabel>

namespace ui {

QLabel *lineView(const QRect &frame, QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setGeometry(frame.x(), frame.y(), frame.width(), qMax(1, frame.height()));
    line->setAutoFillBackground(true);
    line->setPalette(QPalette(QColor(199, 199, 199)));
    return line;
}

} // namespace ui
