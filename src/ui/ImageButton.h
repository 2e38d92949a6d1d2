#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace ui {

class Button;

// A button drawn by its images: `normal`, and `highlighted` while pressed.
Button *imageButton(const QRect &frame, const QString &normal, const QString &highlighted, QWidget *parent);

} // namespace ui
