#include "AccountViews.h"

#include "ui/Button.h"
#include "ui/UIColorHex.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QLineEdit>

namespace account {

QLabel *lineView(const QRect &frame, QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setGeometry(frame.x(), frame.y(), frame.width(), qMax(1, frame.height()));
    line->setAutoFillBackground(true);
    line->setPalette(QPalette(QColor(199, 199, 199)));
    return line;
}

ui::Button *imageButton(const QRect &frame, const QString &normal, const QString &highlighted, QWidget *parent)
{
    auto *button = new ui::Button(parent);
    button->setGeometry(frame);
    button->setImage(platform::Images::named(normal), ui::Button::Normal);
    button->setImage(platform::Images::named(highlighted), ui::Button::Selected);
    // The selected state stands for the pressed look.
    QObject::connect(button, &QPushButton::pressed, button, [button] { button->setSelected(true); });
    QObject::connect(button, &QPushButton::released, button, [button] { button->setSelected(false); });
    return button;
}

QLineEdit *entryField(const QRect &frame, const QString &placeholder, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setGeometry(frame);
    field->setPlaceholderText(placeholder);
    field->setFont(platform::Fonts::named(QStringLiteral("Arial"), platform::Screen::width() * 14.0 / 375));
    field->setClearButtonEnabled(true);
    field->setFrame(false);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, ui::colorWithHexString(QStringLiteral("#333333")));
    field->setPalette(palette);
    return field;
}

QLineEdit *secretField(const QRect &frame, const QString &placeholder, QWidget *parent)
{
    QLineEdit *field = entryField(frame, placeholder, parent);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

QWidget *panel(const QRect &frame, QWidget *parent)
{
    auto *view = new QWidget(parent);
    view->setObjectName(QStringLiteral("panel"));
    view->setGeometry(frame);
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("QWidget#panel { background: white; border: 0.6px solid rgb(199,199,199); }"));
    return view;
}

void endEditing(const QList<QLineEdit *> &fields)
{
    for (QLineEdit *field : fields)
        if (field)
            field->clearFocus();
}

QColor grey109()
{
    return QColor(109, 109, 109);
}

} // namespace account
