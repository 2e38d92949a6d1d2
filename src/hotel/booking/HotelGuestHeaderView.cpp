/*
 * Builds a fixed guests' header in which everything is set up and placed once, in the constructor.
 * The count goes into its label as text and the width decides where the controls sit. No resize
 * handler moves them later, so another width needs a new view. The add button's click is passed
 * straight on as the view's own signal.
 */
#include "HotelGuestHeaderView.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"

#include <QLabel>

HotelGuestHeaderView::HotelGuestHeaderView(int count, int width, QWidget *parent)
    : platform::ColorView(Qt::white, parent)
{
    titleButton = new ui::Button(this);
    titleButton->setImage(platform::Images::named(QStringLiteral("ioc_passenger")));
    titleButton->setTitle(QStringLiteral("  入住人"));
    titleButton->setTitleColor(QColor(0x6d, 0x6d, 0x6d));
    titleButton->setFont(platform::Fonts::system(14));
    titleButton->setContentHorizontalAlignment(Qt::AlignLeft);
    titleButton->setTitleEdgeInsets(QMargins(10, 0, 0, 0));
    countLabel = new QLabel(QStringLiteral("X %1").arg(count), this);
    countLabel->setFont(platform::Fonts::system(14));
    countLabel->setStyleSheet(QStringLiteral("color: #6D6D6D;"));
    reminder = new QLabel(this);
    reminder->setTextFormat(Qt::RichText);
    reminder->setText(QStringLiteral("<span style=\"color:#6D6D6D; font-size:12px;\">(人数必须与房间数相同)</span>"
                                     "<span style=\"color:red; font-size:14px; font-weight:bold;\">*</span>"));
    addButton = new ui::Button(this);
    addButton->setImage(platform::Images::named(QStringLiteral("ico_add_user")));
    addButton->setAccessibleName(QStringLiteral("添加入住人"));
    connect(addButton, &QPushButton::clicked, this, &HotelGuestHeaderView::addUserName);
    resize(width, 44);
    const int left = platform::Screen::width() == 414 ? 20 : 15;
    titleButton->setGeometry(left, 0, 90, 44);
    countLabel->setGeometry(left + 90, 0, 30, 44);
    // The width left over ends exactly where the add button starts, capped at 200 and never
    // negative. At width 375 with left 15, it runs from 140 for 185 and ends at 325.
    reminder->setGeometry(left + 125, 0, qMin(200, qMax(0, width - left - 175)), 44);
    addButton->setGeometry(width - 50, 0, 50, 44);
}
