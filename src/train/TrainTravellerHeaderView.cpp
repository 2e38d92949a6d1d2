/*
 * Builds the travellers' strip in one go: title at the left, count beside it and, when asked for,
 * an add button at the right edge whose click is passed on as addUserName. Positions are computed
 * once, in the constructor, so another width takes a new header.
 */
#include "TrainTravellerHeaderView.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"

#include <QLabel>

TrainTravellerHeaderView::TrainTravellerHeaderView(int count, int width, bool canAdd, QWidget *parent)
    : QWidget(parent)
{
    // A QWidget subclass needs this attribute to paint a style sheet background; without it the
    // white would not appear.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("TrainTravellerHeaderView { background: white; }"));
    const qreal W = platform::Screen::width();
    // The fraction is dropped: a screen 736 high gives 48.
    const int height = platform::Screen::height() * 44 / 667;
    resize(width, height);
    const QFont font = platform::Fonts::system(W * 14 / 375);
    titleButton = new ui::Button(this);
    titleButton->setImage(platform::Images::named(QStringLiteral("ioc_passenger")));
    titleButton->setTitle(QStringLiteral("  乘车人"));
    titleButton->setTitleColor(QColor(0x6d, 0x6d, 0x6d));
    titleButton->setFont(font);
    titleButton->setContentHorizontalAlignment(Qt::AlignLeft);
    titleButton->setTitleEdgeInsets(QMargins(10, 0, 0, 0));
    titleButton->setGeometry(15, 0, qRound(W * 100 / 375), height);
    countLabel = new QLabel(QStringLiteral("X %1").arg(count), this);
    countLabel->setObjectName(QStringLiteral("travellerCount"));
    countLabel->setFont(font);
    countLabel->setStyleSheet(QStringLiteral("color: #6D6D6D;"));
    // QRect::right() is one less than the true edge, hence the + 1. At W = 375 the title covers 15
    // to 115 and the count starts at 125.
    countLabel->setGeometry(titleButton->geometry().right() + 1 + qRound(W * 10 / 375), 0, qRound(W * 44 / 375),
                            height);
    // Leaves addButton null, which callers must check for.
    if (!canAdd)
        return;
    addButton = new ui::Button(this);
    addButton->setImage(platform::Images::named(QStringLiteral("ico_add_user")));
    addButton->setAccessibleName(QStringLiteral("添加乘车人"));
    addButton->setGeometry(width - qRound(W * 50 / 375), 0, qRound(W * 50 / 375), qRound(W * 44 / 375));
    connect(addButton, &QPushButton::clicked, this, &TrainTravellerHeaderView::addUserName);
}
