/*
 * Builds a fixed 44-pixel bar with an icon, a title, a count and two image buttons, all placed by
 * hand. The constructor makes the children once, a resize recomputes their places, and the owner
 * pushes the count in through setCount. Both buttons report through one signal that carries which
 * was clicked, so the owner decides what opens.
 */
#include "StaffHeader.h"

#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/LineView.h"
#include "ui/UIColorHex.h"

#include <QLabel>

StaffHeader::StaffHeader(QWidget *parent)
    : platform::ColorView(ui::colorWithHexString(QStringLiteral("#f4f5f6")), parent)
{
    setObjectName(QStringLiteral("StaffHeader"));
    setFixedHeight(44);
    m_icon = new platform::ImageView(this);
    m_icon->setImageNamed(QStringLiteral("ioc_passenger"));
    m_title = new QLabel(QStringLiteral("员工  X"), this);
    number = new QLabel(QStringLiteral("0"), this);
    for (QLabel *label : {m_title.data(), number.data()})
        label->setStyleSheet(QStringLiteral("font-size:14px;color:#333333;background:transparent;"));
    m_lookUp = action(Action::LookUp, QStringLiteral("icon_search_user"), QStringLiteral("查找乘机人"));
    m_add = action(Action::Add, QStringLiteral("ico_add_user"), QStringLiteral("添加乘机人"));
    m_line = ui::lineView({}, this);
}

ui::Button *StaffHeader::action(Action which, const QString &image, const QString &name)
{
    auto *button = new ui::Button(this);
    button->setImage(platform::Images::named(image));
    button->setAccessibleName(name);
    // The lambda keeps its own copy of which, because the click comes after this helper has
    // returned.
    connect(button, &QPushButton::clicked, this, [this, which] { emit addOrLookupBlock(which); });
    return button;
}

void StaffHeader::setCount(qsizetype count)
{
    number->setText(QString::number(count));
}

void StaffHeader::resizeEvent(QResizeEvent *event)
{
    platform::ColorView::resizeEvent(event);
    layout();
}

void StaffHeader::layout()
{
    const int W = width();
    const int H = height();
    // The left margin scales with the screen: at a width of 375 it is 17.5, rounded to 18, so the
    // title starts at 51 and the number at 104.
    const int x = qRound(17.5 * platform::Screen::width() / 375.0);
    m_icon->setGeometry(x, 13, 18, 18);
    m_title->setGeometry(x + 18 + 15, 13, 53, 18);
    number->setGeometry(m_title->geometry().right() + 1, 13, 40, 18);
    m_lookUp->setGeometry(W - 40, 0, 40, H);
    m_add->setGeometry(W - 40 - 41, 0, 40, H);
    // The line stands between the two buttons.
    m_line->setGeometry(m_add->geometry().right() + 1, 10, 1, 24);
}
