#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;
namespace ui {
class Button;
}

// The small makers the hotel detail rows and views share.
namespace hotel {

QLabel *detailLabel(QWidget *parent, const QString &name, const QString &color, qreal size, bool bold = false);
ui::Button *detailButton(QWidget *parent, const QString &name, const QString &title, const QString &color, qreal size);
// A book button's two looks: orange and live, or the grey of a full plan.
void setBookable(ui::Button *button, bool bookable);
// Swaps the button's image to the right of its title, gap points away, by
// shifting both as the phone's edge insets do; call once title and image are set.
void placeImageRightOfTitle(ui::Button *button, int gap = 0);
// Stacks the button's image under its title the same way.
void placeImageBelowTitle(ui::Button *button);

} // namespace hotel
