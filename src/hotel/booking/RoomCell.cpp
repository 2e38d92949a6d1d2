/*
 * Shows one rate plan and passes a booking on to its owner. setModel keeps a copy of the plan, and
 * Book later reads the ids and nightly prices from that copy, not from the labels.
 */
#include "RoomCell.h"

#include "BookingWidgets.h"
#include "HotelDetailTexts.h"

#include "ui/Button.h"

#include <QLabel>

RoomCell::RoomCell(const QString &identifier)
    : platform::TableViewCell(Style::Default, identifier)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(QStringLiteral("#F4F5F6")));
    leftTitle = hotel::detailLabel(contentView(), QStringLiteral("leftTitle"), QStringLiteral("#6d6d6d"), 14);
    price = hotel::detailLabel(contentView(), QStringLiteral("price"), QStringLiteral("#fd8231"), 14, true);
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    booking = hotel::detailButton(contentView(), QStringLiteral("booking"), QStringLiteral("预订"),
                                  QStringLiteral("#ffffff"), 14);
    hotel::setBookable(booking, true);
    connect(booking, &QPushButton::clicked, this, &RoomCell::Book);
}

void RoomCell::setModel(const HotelRoomModel &plan)
{
    model = plan;
    leftTitle->setText(plan.RatePlanName);
    // The price text is made once from the current numberDay, so changing numberDay afterwards
    // leaves the old text until setModel runs again.
    price->setText(hotel::planPriceText(plan.RatePlanFee, numberDay));
    booking->setTitle(plan.RatePlanHas);
    booking->setAccessibleName(plan.RatePlanHas);
    // Only this exact text makes the button bookable; another status is still shown as its title.
    hotel::setBookable(booking, plan.RatePlanHas == QStringLiteral("预订"));
}

void RoomCell::Book()
{
    // Before a plan is set, or for one without a Room_ID, the tap is dropped.
    if (model.Room_ID.isEmpty() || !roomBlock)
        return;
    roomBlock(QString(), model.Room_ID, model.RatePlanId, model.oHotel_Room_Plan_PriceList);
}

void RoomCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    booking->setGeometry(w - 65, 8, 50, 28);
    price->setGeometry(w - 160, 0, 88, 44);
    leftTitle->setGeometry(15, 0, qMax(0, w - 180), 44);
}
