/*
 * Builds widgets that are ready to show, each configured in one call. The three createBtnFrame
 * overloads all go through plainButton for frame, title and tap, then differ in font, colour and
 * images. A widget made with a parent belongs to it, as usual in Qt; without one the caller has to
 * delete it or give it a parent. Sizes taken from the screen are computed once, at creation, and
 * do not follow a later change.
 */
#include "AP_MyUtil.h"

#include "Button.h"
#include "UIColorHex.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QLineEdit>

namespace ui {

namespace {

constexpr qreal FontOfWidth = 0.037333333333333336; // 14 points on a 375-point screen

QString grey333()
{
    return QStringLiteral("#333333");
}

} // namespace

QLabel *AP_MyUtil::createLabelFrame(const QRect &frame, const QString &text, const QColor &textColor,
                                    Qt::Alignment textAlignment, int numberOfLines, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(frame);
    label->setAlignment(textAlignment);
    // The line count does no more than switch wrapping: 1 turns it off, and any other number turns
    // it on.
    label->setWordWrap(numberOfLines != 1);
    // The palette is copied, changed and set back, because the label's own palette cannot be
    // altered in place. WindowText is the role a label draws its text with.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColor);
    label->setPalette(palette);
    return label;
}

QLabel *AP_MyUtil::createLabelFrame(const QRect &frame, const QString &text, const QColor &color, QWidget *parent)
{
    return createLabelFrame(frame, text, color, Qt::AlignCenter, 1, parent);
}

Button *AP_MyUtil::plainButton(const QRect &frame, const QString &title, QObject *target, Action action,
                               QWidget *parent)
{
    auto *button = new Button(parent);
    button->setGeometry(frame);
    button->setTitle(title);
    // An empty action is not connected, since calling an empty std::function throws. The context
    // object ends the connection when it is destroyed; with no target the button itself serves, so
    // the action lasts as long as the button.
    if (action)
        QObject::connect(button, &Button::clicked, target ? target : button, std::move(action));
    return button;
}

Button *AP_MyUtil::createBtnFrame(const QRect &frame, const QString &title, const QString &bgImageName, QObject *target,
                                  Action action, QWidget *parent)
{
    Button *button = plainButton(frame, title, target, std::move(action), parent);
    button->setFont(platform::Fonts::system(FontOfWidth * platform::Screen::width()));
    button->setTitleColor(colorWithHexString(grey333()));
    // This overload sets the image whatever the name, while the other two first test that it is
    // not empty.
    button->setImage(platform::Images::named(bgImageName));
    return button;
}

Button *AP_MyUtil::createBtnFrame(const QRect &frame, const QString &title, const QString &bgImageName, QObject *target,
                                  Action action, const QColor &font, qreal fontSize, QWidget *parent)
{
    Button *button = plainButton(frame, title, target, std::move(action), parent);
    button->setFont(platform::Fonts::system(fontSize));
    button->setTitleColor(font);
    if (!bgImageName.isEmpty())
        button->setImage(platform::Images::named(bgImageName));
    return button;
}

Button *AP_MyUtil::createBtnFrame(const QRect &frame, const QString &title, const QString &bgImageName,
                                  const QString &selectedImageName, QObject *target, Action action, QWidget *parent)
{
    Button *button = plainButton(frame, title, target, std::move(action), parent);
    button->setTitleColor(colorWithHexString(grey333()));
    // The normal image's name decides for both states, so a selected image given alone is not
    // used.
    if (!bgImageName.isEmpty()) {
        button->setImage(platform::Images::named(bgImageName), Button::Normal);
        button->setImage(platform::Images::named(selectedImageName), Button::Selected);
    }
    return button;
}

platform::ImageView *AP_MyUtil::createImageViewFrame(const QRect &frame, const QString &imageName, QWidget *parent)
{
    auto *view = new platform::ImageView(parent);
    view->setGeometry(frame);
    view->setContentMode(platform::ImageView::ScaleAspectFit);
    view->setImageNamed(imageName);
    return view;
}

platform::TextField *AP_MyUtil::createTextField(const QRect &frame, const QString &placeholder, int tag,
                                                const QString &leftImageName, QWidget *parent)
{
    auto *field = new platform::TextField(parent);
    field->setGeometry(frame);
    // A dynamic property, so a handler can read the number back with property("tag") and tell
    // fields apart.
    field->setProperty("tag", tag);
    field->setPlaceholderText(placeholder);
    field->setFont(platform::Fonts::named(QStringLiteral("Arial"), FontOfWidth * platform::Screen::width()));
    field->setClearButtonEnabled(true);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, colorWithHexString(grey333()));
    palette.setColor(QPalette::PlaceholderText, colorWithHexString(QStringLiteral("#6d6d6d")));
    field->setPalette(palette);

    // A child of the field, so it moves and dies with it; the object name lets it be found with
    // findChild.
    auto *leftView = new platform::ImageView(field);
    leftView->setObjectName(QStringLiteral("leftView"));
    leftView->setContentMode(platform::ImageView::ScaleAspectFit);
    leftView->setImageNamed(leftImageName);
    // Has to come after setGeometry, because the image is centred using the field's height.
    layoutTextField(field, leftView, platform::Screen::width(), platform::Screen::height());
    return field;
}

void AP_MyUtil::layoutTextField(QLineEdit *field, platform::ImageView *leftView, int screenWidth, int screenHeight)
{
    // On a 375 by 667 screen the image is 41 by 21; in a field 44 high its top is then at (44 -
    // 21) / 2 = 11.
    const QSize side(qRound(0.10933333333333334 * screenWidth), qRound(0.031484257871064465 * screenHeight));
    leftView->setGeometry(0, (field->height() - side.height()) / 2, side.width(), side.height());
    // Reserves the image's full width, so typed text and placeholder start to its right instead of
    // under it.
    field->setTextMargins(side.width(), 0, 0, 0);
}

} // namespace ui
