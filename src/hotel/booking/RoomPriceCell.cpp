/*
 * Extends the plan row with a guarantee button that reports terms through its own callback, apart
 * from booking. The base class still handles price and booking.
 */
#include "RoomPriceCell.h"

#include "BookingWidgets.h"
#include "HotelDetailTexts.h"

#include "platform/Images.h"
#include "ui/Button.h"

#include <QLabel>

RoomPriceCell::RoomPriceCell()
    : RoomCell(Identifier)
{
    guarantee = hotel::detailButton(contentView(), QStringLiteral("guarantee"), QStringLiteral("担保"),
                                    QStringLiteral("#079ceb"), 12);
    guarantee->setImage(platform::Images::named(QStringLiteral("icon_hotel_guarantee")));
    hotel::placeImageRightOfTitle(guarantee);
    connect(guarantee, &QPushButton::clicked, this, &RoomPriceCell::guaranteeTapped);
    guarantee->hide();
}

void RoomPriceCell::setModel(const HotelRoomModel &plan)
{
    RoomCell::setModel(plan);
    // Set both ways on each call, so a reused cell loses the mark when RatePlanDB is empty.
    guarantee->setVisible(!plan.RatePlanDB.isEmpty());
}

void RoomPriceCell::setRoomModel(const SysRoomsModel &room)
{
    roomModel = room;
    leftTitle->setText(room.HR_NAME);
    guarantee->hide();
}

void RoomPriceCell::guaranteeTapped()
{
    if (guaranteeBlock)
        guaranteeBlock(hotel::guaranteeTermsOf(model.RatePlanDB));
}

void RoomPriceCell::layoutSubviews()
{
    RoomCell::layoutSubviews();
    const int w = contentView()->width();
    // Must follow the base layout, which gives the title more room. At width 375 it now ends at
    // 160, before the mark at 165.
    leftTitle->setGeometry(15, 0, qMax(0, w - 230), 44);
    guarantee->setGeometry(w - 210, 12, 48, 20);
}
