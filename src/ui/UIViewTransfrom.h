#pragma once

#include <QRect>

class QWidget;

// Two small animations of a view.
namespace ui {

// The frame grown or shrunk by factor about its centre.
QRect scaledAboutCentre(const QRect &frame, qreal factor);

// The view grows to twice its size about its centre and returns, 0.2 s each way.
void jamp(QWidget *view);
// The view fades out over 0.5 s while it would turn half a turn, then fades back in over 1 s.
void rotation(QWidget *view);

} // namespace ui
