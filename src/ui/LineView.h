#pragma once

#include <QRect>

class QLabel;
class QWidget;

namespace ui {

// The thin grey line under a row.
QLabel *lineView(const QRect &frame, QWidget *parent);

} // namespace ui
