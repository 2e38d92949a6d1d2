/*
 * Builds the labels and buttons of the hotel rows and restyles the buttons. The two makers create
 * a child of the given parent with an object name, a system font and a colour, and leave placing
 * it to the caller. The two image placers measure the button's title and image at the moment of
 * the call and turn those sizes into edge insets, so a later change of either needs another call.
 */
#include "BookingWidgets.h"

#include "platform/Fonts.h"
#include "ui/Button.h"

#include <QLabel>

namespace hotel {

QLabel *detailLabel(QWidget *parent, const QString &name, const QString &color, qreal size, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = platform::Fonts::system(size);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(color));
    return label;
}

ui::Button *detailButton(QWidget *parent, const QString &name, const QString &title, const QString &color, qreal size)
{
    auto *button = new ui::Button(parent);
    button->setObjectName(name);
    button->setAccessibleName(title);
    button->setTitle(title);
    button->setTitleColor(QColor(color));
    button->setFont(platform::Fonts::system(size));
    return button;
}

void setBookable(ui::Button *button, bool bookable)
{
    button->setEnabled(bookable);
    button->setTitleColor(bookable ? QColor(Qt::white) : QColor(QStringLiteral("#C7C7C7")));
    button->setStyleSheet(bookable
                              ? QStringLiteral("background:#fd8231;border-radius:5px;")
                              : QStringLiteral("background:#ebebeb;border:0.6px solid #C7C7C7;border-radius:5px;"));
}

// The current title's and image's sizes as the button draws them.
static QSize titleSizeOf(const ui::Button *button)
{
    return button->fontMetrics().size(Qt::TextSingleLine, button->currentTitle());
}

// Device-independent size: a pixmap 40 pixels wide at ratio 2 counts as 20. No image counts as 0
// by 0.
static QSize imageSizeOf(const ui::Button *button)
{
    const QPixmap image = button->currentImage();
    return image.isNull() ? QSize(0, 0) : image.deviceIndependentSize().toSize();
}

// Opposite insets shift a part instead of shrinking it. With a title 60 wide, an image 10 wide and
// a gap of 4, the title moves 10 left and the image 64 right.
void placeImageRightOfTitle(ui::Button *button, int gap)
{
    button->setImageAboveTitle(false);
    const int title = titleSizeOf(button).width();
    const int image = imageSizeOf(button).width();
    button->setTitleEdgeInsets(QMargins(-image, 0, image, 0));
    button->setImageEdgeInsets(QMargins(title + gap, 0, -(title + gap), 0));
}

// A title 18 high over an image 12 high moves up 12, and the image moves down 18.
void placeImageBelowTitle(ui::Button *button)
{
    button->setImageAboveTitle(true);
    const int title = titleSizeOf(button).height();
    const int image = imageSizeOf(button).height();
    button->setTitleEdgeInsets(QMargins(0, -image, 0, image));
    button->setImageEdgeInsets(QMargins(0, title, 0, -title));
}

} // namespace hotel
