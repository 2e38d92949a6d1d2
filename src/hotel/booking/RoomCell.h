#pragma once

#include "HotelRoomModel.h"

#include "platform/TableViewCell.h"

#include <QJsonArray>

#include <functional>

class QLabel;
namespace ui {
class Button;
}

// A rate plan without guarantee terms: name, price and the book button.
class RoomCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("RoomCellIdentifier");
    explicit RoomCell(const QString &identifier = Identifier);

    QLabel *leftTitle = nullptr;
    QLabel *price = nullptr;
    ui::Button *booking = nullptr;
    HotelRoomModel model;
    int numberDay = 0; // set before the model
    // Books: guarantee text (always empty here), Room_ID, RatePlanId, the nightly prices.
    std::function<void(const QString &, const QString &, const QString &, const QJsonArray &)> roomBlock;

    virtual void setModel(const HotelRoomModel &plan);
    void Book();

protected:
    void layoutSubviews() override;
};
