/*
 * Makes the labels, rules and buttons that order rows are built from, with one system font size
 * for the text. Each function returns a child of the given parent, which Qt deletes along with it;
 * position and click handling are left to the caller.
 */
#include "ResultCellKit.h"

#include "platform/Fonts.h"

#include <QLabel>
#include <QPushButton>

namespace flightbooking {

QLabel *label(QWidget *parent, const QString &text, const QString &style)
{
    auto *l = new QLabel(text, parent);
    l->setFont(platform::Fonts::system(14));
    // With no style the label keeps what it inherits from its parents' style sheets.
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

QWidget *line(QWidget *parent, int red, int green, int blue)
{
    auto *w = new QWidget(parent);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);").arg(red).arg(green).arg(blue));
    return w;
}

namespace {

QPushButton *button(QWidget *parent, const QString &title, const QString &style)
{
    auto *b = new QPushButton(title, parent);
    b->setFont(platform::Fonts::system(14));
    b->setStyleSheet(style);
    // Keeps a tap from moving the keyboard focus to the button.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

QPushButton *payButton(QWidget *parent)
{
    QPushButton *b = button(parent, QStringLiteral("立即支付"),
                            QStringLiteral("QPushButton { color: white; background-color: rgb(255, 128, 0); "
                                           "border: none; border-radius: 5px; }"));
    // Lets findChild tell the pay button from the cancel button in the same row.
    b->setObjectName(QStringLiteral("pay"));
    return b;
}

QPushButton *cancelButton(QWidget *parent)
{
    QPushButton *b = button(parent, QStringLiteral("取消订单"),
                            QStringLiteral("QPushButton { color: #6D6D6D; background-color: rgb(235, 235, 235); "
                                           "border: none; border-radius: 5px; }"));
    b->setObjectName(QStringLiteral("cancel"));
    return b;
}

} // namespace flightbooking
