#pragma once

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
}
namespace ui {
class Button;
}

// The room count row of the hotel fill-in pages: "房间数", the count as
// "%@间", minus (tag 112) and plus. A press reports the new count; the row
// does not change its own label.
class HotelFillInRoomCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("HotelFillInRoomCell");

    HotelFillInRoomCell();

    platform::ImageView *image = nullptr;
    QLabel *room = nullptr;
    QLabel *roomNumber = nullptr;
    ui::Button *reduce = nullptr;
    ui::Button *add = nullptr;
    // Both buttons: the count read from the label less its last character.
    void addRoomNumber(ui::Button *sender);

signals:
    // The new count as a decimal text.
    void roomBlock(const QString &count);

protected:
    void layoutSubviews() override;
};
