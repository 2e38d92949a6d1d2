/*
 * Shows one room type as a white band and turns its clicks into two callbacks. setModel keeps a
 * copy of the record and fills the title. Clicks on the background button or the title reach
 * headerView, which hands on the title, while a click on the details button hands on the model's
 * texts. The price, the mark and both callbacks are public and left for the owner to set.
 */
#include "HotelHeaderView.h"

#include "BookingWidgets.h"

#include "platform/ImageView.h"
#include "ui/Button.h"

#include <QLabel>
#include <QPainter>

HotelHeaderView::HotelHeaderView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HotelHeaderView"));
    // The whole band under the other controls opens and closes the group.
    btn = new ui::Button(this);
    btn->setObjectName(QStringLiteral("btn"));
    btn->setAccessibleName(QStringLiteral("展开房型"));
    btn->setFlat(true);
    btn->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    // Made after btn, so it is stacked above it and takes the clicks in its own area. That is why
    // title needs a connection of its own to headerView.
    title = hotel::detailButton(this, QStringLiteral("title"), QString(), QStringLiteral("#333333"), 15);
    title->setContentHorizontalAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    details = hotel::detailButton(this, QStringLiteral("details"), QStringLiteral("房型信息>>"),
                                  QStringLiteral("#6d6d6d"), 12);
    details->setContentHorizontalAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    details->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    lowPrice = hotel::detailLabel(this, QStringLiteral("lowPrice"), QStringLiteral("#fd8231"), 15, true);
    lowPrice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    img = new platform::ImageView(this);
    img->setObjectName(QStringLiteral("img"));
    img->setContentMode(platform::ImageView::ScaleAspectFit);
    connect(btn, &QPushButton::clicked, this, &HotelHeaderView::headerView);
    connect(title, &QPushButton::clicked, this, &HotelHeaderView::headerView);
    connect(details, &QPushButton::clicked, this, &HotelHeaderView::detailsTapped);
}

void HotelHeaderView::setModel(const RoomTypeModel &type)
{
    model = type;
    title->setTitle(type.Room_Name);
    title->setAccessibleName(type.Room_Name);
    details->setTitle(QStringLiteral("房型信息>>"));
}

void HotelHeaderView::headerView()
{
    // The receiver gets only the shown name, no Room_ID, so types with equal names look the same
    // to it. Without a callback the tap does nothing.
    if (block)
        block(title->currentTitle());
}

void HotelHeaderView::detailsTapped()
{
    if (details_Block)
        details_Block({model.Room_Name, model.Description, model.Comments});
}

void HotelHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    btn->setGeometry(0, 0, w, height());
    title->setGeometry(15, 6, qMax(0, w - 150), 26);
    details->setGeometry(15, 32, 100, 22);
    // Price and mark are placed from the right edge: at width 375 the price spans 235 to 330 and
    // the mark 341 to 355.
    lowPrice->setGeometry(w - 140, 0, 95, height());
    img->setGeometry(w - 34, (height() - 14) / 2, 14, 14);
}

void HotelHeaderView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The bottom line is drawn after the white fill, which would otherwise cover it. It shows
    // through btn because that button's style is transparent.
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(QStringLiteral("#e5e5e5")));
}
