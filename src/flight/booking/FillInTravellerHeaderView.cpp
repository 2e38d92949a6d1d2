/*
 * Builds the passenger section's header: a titled icon, the number of travellers and an add button
 * whose click is passed on as addUserName. The constructor makes the three children and places
 * them once, scaled from a 375 by 667 screen.
 */
#include "FillInTravellerHeaderView.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"

#include <QLabel>

FillInTravellerHeaderView::FillInTravellerHeaderView(int count, int width, QWidget *parent)
    : QWidget(parent)
{
    // Without this attribute a QWidget subclass does not paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("FillInTravellerHeaderView { background: white; }"));
    titleButton = new ui::Button(this);
    titleButton->setImage(platform::Images::named(QStringLiteral("ioc_passenger")));
    titleButton->setTitle(QStringLiteral("  乘机人"));
    titleButton->setTitleColor(QColor(0x6d, 0x6d, 0x6d));
    titleButton->setFont(platform::Fonts::system(14));
    titleButton->setContentHorizontalAlignment(Qt::AlignLeft);
    countLabel = new QLabel(QStringLiteral("X %1").arg(count), this);
    countLabel->setFont(platform::Fonts::system(14));
    countLabel->setStyleSheet(QStringLiteral("color: #6D6D6D;"));
    addButton = new ui::Button(this);
    addButton->setImage(platform::Images::named(QStringLiteral("ico_add_user")));
    // The button shows only an image, so screen readers need this name.
    addButton->setAccessibleName(QStringLiteral("添加乘机人"));
    connect(addButton, &QPushButton::clicked, this, &FillInTravellerHeaderView::addUserName);
    const int W = platform::Screen::width();
    layout(W, width, platform::Screen::height() * 44 / 667);
}

void FillInTravellerHeaderView::layout(int W, int width, int height)
{
    resize(width, height);
    // On a 375-wide screen the title spans 15 to 115, the count starts at 125 and the add button
    // takes the last 50. At 414 they become 20 to 130, 141 and 55, with fractions dropped.
    titleButton->setGeometry(W == 414 ? 20 : 15, 0, W * 100 / 375, height);
    // The count and the add button stand on the title's line at any header height.
    countLabel->setGeometry(titleButton->geometry().right() + 1 + W * 10 / 375, 0, 44, height);
    addButton->setGeometry(width - W * 50 / 375, 0, W * 50 / 375, height);
}
