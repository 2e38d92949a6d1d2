#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace ui {

class Button;

// Button constructors with the system's hex colour texts and image names.
// An empty text argument leaves its attribute unset; a font size of 0 or
// less keeps the default font.
class UIButtonAP
{
public:
    static Button *initWithFrame(const QRect &frame, const QString &title, const QString &textColor, qreal font,
                                 const QString &selectedImg, const QString &unSelectedImg, QWidget *parent = nullptr);
    static Button *initWithFrame(const QRect &frame, const QString &title, qreal font, const QString &selectedTextColor,
                                 const QString &unSelectedTextColor, QWidget *parent = nullptr);
    static Button *initWithFrame(const QRect &frame, const QString &selectedImg, const QString &unSelectedImg,
                                 QWidget *parent = nullptr);
    // Lays the button's image above its title.
    static void initButton(Button *button);
};

} // namespace ui
