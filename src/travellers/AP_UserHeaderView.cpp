/*
 * Lays out the head of a traveller page with fixed margins and passes taps on its button to the
 * dialler. The opener fills the labels and tel; with tel empty a tap does nothing.
 */
#include "AP_UserHeaderView.h"

#include "platform/Dialler.h"
#include "platform/Images.h"
#include "ui/Button.h"

#include <QLabel>
#include <QUrl>

AP_UserHeaderView::AP_UserHeaderView(QWidget *parent)
    : platform::ColorView(Qt::white, parent)
{
    name = new QLabel(this);
    QFont nameFont = name->font();
    nameFont.setPixelSize(16);
    name->setFont(nameFont);
    org = new QLabel(this);
    QFont small = org->font();
    small.setPixelSize(12);
    org->setFont(small);
    org->setStyleSheet(QStringLiteral("color: #6d6d6d;"));
    userNumber = new QLabel(this);
    userNumber->setFont(small);
    userNumber->setStyleSheet(QStringLiteral("color: #6d6d6d;"));
    btn = new ui::Button(this);
    btn->setImage(platform::Images::named(QStringLiteral("ico_call-contact-0")));
    connect(btn, &QPushButton::clicked, this, [this] { btnClick(); });
    resize(375, 60);
}

void AP_UserHeaderView::btnClick()
{
    if (tel.isEmpty())
        return;
    platform::Dialler::open(QUrl(QStringLiteral("tel:%1").arg(tel)));
}

void AP_UserHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int W = width();
    // The 110 keeps the text clear of the button: at width 375 name gets 265, the two lower labels
    // 132 each, ending at 279, and the button starts at 310.
    name->setGeometry(15, 8, W - 110, 22);
    org->setGeometry(15, 32, (W - 110) / 2, 18);
    userNumber->setGeometry(15 + (W - 110) / 2, 32, (W - 110) / 2, 18);
    btn->setGeometry(W - 65, 0, 60, 60);
}
