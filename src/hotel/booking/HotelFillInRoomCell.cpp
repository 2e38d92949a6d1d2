/*
 * Turns a press on either button into a request for a new room count. The label is the sole store
 * of the current count: a press parses its text, works out the next number and emits it. The label
 * keeps its old text until it is set from outside, so a second press before that starts from the
 * same count.
 */
#include "HotelFillInRoomCell.h"

#include "BookingWidgets.h"

#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/TextNumbers.h"

#include <QLabel>

namespace {

ui::Button *stepButton(QWidget *parent, const QString &name, const QString &title)
{
    auto *button = new ui::Button(parent);
    button->setAccessibleName(name);
    button->setTitle(title);
    button->setTitleColor(QColor(QStringLiteral("#079ceb")));
    button->setStyleSheet(QStringLiteral("border: 1px solid #079ceb; border-radius: 4px; font-size: 18px;"));
    return button;
}

} // namespace

HotelFillInRoomCell::HotelFillInRoomCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    image = new platform::ImageView(contentView());
    image->setImageNamed(QStringLiteral("icon_hotel_fangjianshu"));
    room = hotel::detailLabel(contentView(), QStringLiteral("room"), QStringLiteral("#6d6d6d"), 14);
    room->setText(QStringLiteral("房间数"));
    roomNumber = hotel::detailLabel(contentView(), QStringLiteral("roomNumber"), QStringLiteral("#333333"), 14);
    roomNumber->setAlignment(Qt::AlignCenter);
    reduce = stepButton(contentView(), QStringLiteral("减少房间"), QStringLiteral("−"));
    // This tag is all that tells addRoomNumber minus from plus; a button without 112 adds a room.
    reduce->setProperty("tag", 112);
    add = stepButton(contentView(), QStringLiteral("增加房间"), QStringLiteral("+"));
    connect(reduce, &ui::Button::clicked, this, [this] { addRoomNumber(reduce); });
    connect(add, &ui::Button::clicked, this, [this] { addRoomNumber(add); });
}

void HotelFillInRoomCell::addRoomNumber(ui::Button *sender)
{
    // "3间" loses its last character and reads as 3, so minus asks for 2 and plus for 4. The qMin
    // keeps the cut within the text's length when the label is empty.
    const int count = ui::integerValue(roomNumber->text().chopped(qMin<qsizetype>(1, roomNumber->text().size())));
    int next = count + 1;
    if (sender && sender->property("tag").toInt() == 112) {
        // One room is the floor: minus at 1 emits nothing. Plus has no ceiling here.
        if (count <= 1)
            return;
        next = count - 1;
    }
    emit roomBlock(QString::number(next));
}

void HotelFillInRoomCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    const int left = platform::Screen::width() == 414 ? 20 : 15;
    image->setGeometry(left, 13, 18, 18);
    room->setGeometry(left + 28, 0, 80, 44);
    // Placed from the right edge: at a content width of 375, plus starts at 330, the count at 280
    // and minus at 250.
    add->setGeometry(w - 15 - 30, 7, 30, 30);
    roomNumber->setGeometry(w - 15 - 30 - 50, 0, 50, 44);
    reduce->setGeometry(w - 15 - 30 - 50 - 30, 7, 30, 30);
}
