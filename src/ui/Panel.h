#pragma once

#include <QRect>

class QWidget;

namespace ui {

// A white panel with a 0.6 border in RGB(199,199,199).
QWidget *panel(const QRect &frame, QWidget *parent);

} // namespace ui
