#pragma once

#include "platform/TextField.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace platform {
class ImageView;
}

namespace ui {

class Button;

// Constructors of labels, buttons, image views and text fields. A button's
// action runs on a tap while target lives. The images are the button's own,
// not a background.
class AP_MyUtil
{
public:
    using Action = std::function<void()>;

    // numberOfLines 0 means as many as the text needs.
    static QLabel *createLabelFrame(const QRect &frame, const QString &text, const QColor &textColor,
                                    Qt::Alignment textAlignment, int numberOfLines, QWidget *parent = nullptr);
    // Centred, one line.
    static QLabel *createLabelFrame(const QRect &frame, const QString &text, const QColor &color,
                                    QWidget *parent = nullptr);

    // Title "#333333" in the system font of 14/375 of the screen width.
    static Button *createBtnFrame(const QRect &frame, const QString &title, const QString &bgImageName, QObject *target,
                                  Action action, QWidget *parent = nullptr);
    // font is the title colour; fontSize the system font's size.
    static Button *createBtnFrame(const QRect &frame, const QString &title, const QString &bgImageName, QObject *target,
                                  Action action, const QColor &font, qreal fontSize, QWidget *parent = nullptr);
    // Both images only when bgImageName is not empty; the default font.
    static Button *createBtnFrame(const QRect &frame, const QString &title, const QString &bgImageName,
                                  const QString &selectedImageName, QObject *target, Action action,
                                  QWidget *parent = nullptr);

    // Aspect-fit.
    static platform::ImageView *createImageViewFrame(const QRect &frame, const QString &imageName,
                                                     QWidget *parent = nullptr);

    // A field with the named image at its left, "#333333" Arial text, a
    // "#6d6d6d" placeholder and a clear button; tag is kept as the "tag"
    // property.
    static platform::TextField *createTextField(const QRect &frame, const QString &placeholder, int tag,
                                                const QString &leftImageName, QWidget *parent = nullptr);

private:
    static Button *plainButton(const QRect &frame, const QString &title, QObject *target, Action action,
                               QWidget *parent);
    static void layoutTextField(QLineEdit *field, platform::ImageView *leftView, int screenWidth, int screenHeight);
};

} // namespace ui
