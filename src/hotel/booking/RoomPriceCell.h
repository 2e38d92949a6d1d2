#pragma once

#include "RoomCell.h"
#include "SysRoomsModel.h"

// A rate plan with guarantee terms: the plan row plus the guarantee mark,
// which only shows the terms and never books.
class RoomPriceCell : public RoomCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("RoomPriceCellIdentifier");
    RoomPriceCell();

    ui::Button *guarantee = nullptr;
    SysRoomsModel roomModel;
    // The mark's terms (RatePlanDB less its first five characters).
    std::function<void(const QString &terms)> guaranteeBlock;

    void setModel(const HotelRoomModel &plan) override;
    void setRoomModel(const SysRoomsModel &room);
    void guaranteeTapped();

protected:
    void layoutSubviews() override;
};
