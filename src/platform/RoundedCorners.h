#pragma once

#include <QtGlobal>

class QWidget;

namespace platform {

// Rounds a view's corners and clips what it and its children draw to them,
// following every later resize. A radius of 0 or less removes the clip.
void setRoundedCorners(QWidget *view, qreal radius);
// The radius set on a view; 0 for none.
qreal roundedCornerRadius(const QWidget *view);

} // namespace platform
