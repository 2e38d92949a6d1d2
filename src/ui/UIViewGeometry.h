#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Frame accessors of a view, in points of its parent. Each setter keeps
// every part of the frame that it doesn't name. A null view reads as an
// empty frame and ignores setters.
namespace ui {

QPoint origin(const QWidget *view);
void setOrigin(QWidget *view, const QPoint &origin);
QSize size(const QWidget *view);
void setSize(QWidget *view, const QSize &size);

QPoint bottomRight(const QWidget *view);
QPoint bottomLeft(const QWidget *view);
QPoint topRight(const QWidget *view);

int height(const QWidget *view);
void setHeight(QWidget *view, int height);
int width(const QWidget *view);
void setWidth(QWidget *view, int width);
int top(const QWidget *view);
void setTop(QWidget *view, int top);
int left(const QWidget *view);
void setLeft(QWidget *view, int left);
int bottom(const QWidget *view);
void setBottom(QWidget *view, int bottom);
int right(const QWidget *view);
void setRight(QWidget *view, int right);

// Moves the centre by delta.
void moveBy(QWidget *view, const QPoint &delta);
// Multiplies width and height by factor; the origin stays.
void scaleBy(QWidget *view, qreal factor);
// Shrinks the frame proportionally into size; the origin stays.
void fitInSize(QWidget *view, const QSize &size);
QRectF fitInSize(const QRectF &frame, const QSizeF &size);

// A new "审批信息" section header, screen wide and 44 high.
QWidget *header(QWidget *parent = nullptr);

} // namespace ui
