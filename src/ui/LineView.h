#pragma once

#include <QRect>

class QWidget;

namespace ui {

// The one hairline maker: the thin grey line under a row or between parts,
// a platform::ColorView at least one pixel high (a 0.6-point line rounds to
// nothing otherwise) that lets touches through to what lies under it.
QWidget *lineView(const QRect &frame, QWidget *parent);

} // namespace ui
