#pragma once

#include <QRect>

class QWidget;

namespace ui {

// The thin grey line under a row.
QWidget *lineView(const QRect &frame, QWidget *parent);

} // namespace ui
