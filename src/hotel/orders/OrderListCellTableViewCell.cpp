/*
 * Fills and places the head row of a hotel order. Construction creates the widgets and wires the
 * map button, setOrderModel() turns the order's dates into day, weekday and nights texts through
 * shared helpers, and layoutSubviews() stacks the parts downwards, each block placed from the one
 * above.
 */
#include "OrderListCellTableViewCell.h"

#include "HotelOrderDetailRows.h"

#include "hotel/booking/BookingWidgets.h"
#include "platform/Images.h"
#include "ui/LineView.h"

#include <QLabel>
#include <QPushButton>

// The cell registers under its own Identifier, the key a table needs to find it again for reuse.
// The room type and nights live in viewCenter, so their positions are relative to it.
OrderListCellTableViewCell::OrderListCellTableViewCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    QWidget *content = contentView();
    hotelName = hotel::detailLabel(content, QStringLiteral("hotelName"), QStringLiteral("#333333"), 16, true);
    address = hotel::detailLabel(content, QStringLiteral("address"), QStringLiteral("#6d6d6d"), 13);
    mapButton = new QPushButton(content);
    mapButton->setAccessibleName(QStringLiteral("地图"));
    mapButton->setIcon(platform::Images::icon(QStringLiteral("icon_hotel_adress")));
    mapButton->setIconSize(QSize(20, 20));
    mapButton->setFlat(true);
    mapButton->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    // listBlock is looked up at the click, so it can be set or replaced after the cell is built.
    // An empty one makes the button do nothing.
    connect(mapButton, &QPushButton::clicked, this, [this] {
        if (listBlock)
            listBlock();
    });
    // The line under the address, drawn once with the row.
    m_line = ui::lineView({}, content);
    startDate = hotel::detailLabel(content, QStringLiteral("startDate"), QStringLiteral("#333333"), 16);
    startWeek = hotel::detailLabel(content, QStringLiteral("startWeek"), QStringLiteral("#6d6d6d"), 12);
    endDate = hotel::detailLabel(content, QStringLiteral("endDate"), QStringLiteral("#333333"), 16);
    endWeek = hotel::detailLabel(content, QStringLiteral("endWeek"), QStringLiteral("#6d6d6d"), 12);
    // The departure column is aligned right so that its text ends at the row's right margin,
    // mirroring the arrival column on the left.
    endDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    endWeek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    viewCenter = new QWidget(content);
    numberDay = hotel::detailLabel(viewCenter, QStringLiteral("numberDay"), QStringLiteral("#079ceb"), 13);
    numberDay->setAlignment(Qt::AlignCenter);
    roomType = hotel::detailLabel(viewCenter, QStringLiteral("roomType"), QStringLiteral("#6d6d6d"), 12);
    roomType->setAlignment(Qt::AlignCenter);
}

// Replaces each text from the new order, so a reused cell keeps nothing of the last one. No layout
// is needed here, as the positions do not depend on the texts.
void OrderListCellTableViewCell::setOrderModel(const Hotel_OrderModel &order)
{
    m_orderModel = order;
    hotelName->setText(order.HO_HOTEL_NAME);
    address->setText(order.HO_HOTEL_ADDRESS);
    roomType->setText(order.HO_ROOM_NAME);
    startDate->setText(hotel::orderDayText(order.HO_IN_DATE));
    endDate->setText(hotel::orderDayText(order.HO_OUT_DATE));
    startWeek->setText(hotel::orderWeekText(order.HO_IN_DATE));
    endWeek->setText(hotel::orderWeekText(order.HO_OUT_DATE));
    // The nights come from the two dates and not from a count in the record, so they agree with
    // the days shown beside them.
    numberDay->setText(hotel::orderNightsText(order.HO_IN_DATE, order.HO_OUT_DATE));
}

void OrderListCellTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    // The 75 is the left margin of 15 plus 60 kept free for the map button. At a width of 375 the
    // name ends at 315 and the button starts at 320.
    hotelName->setGeometry(15, 15, w - 75, 20);
    address->setGeometry(15, 42, w - 75, 16);
    mapButton->setGeometry(w - 55, 12, 44, 44);
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added. The address covers
    // 42 to 57, so the line lands at 58 + 15 = 73.
    m_line->setGeometry(15, address->geometry().bottom() + 1 + 15, w - 30, 1);
    // The stay block hangs from the line, which puts it at 89; moving the address moves everything
    // below it.
    const int top = m_line->y() + 16;
    startDate->setGeometry(15, top, 100, 22);
    startWeek->setGeometry(15, top + 26, 100, 16);
    endDate->setGeometry(w - 115, top, 100, 22);
    endWeek->setGeometry(w - 115, top + 26, 100, 16);
    // Centred between the two date columns. At 375 it covers 117 to 257, between an arrival column
    // ending at 115 and a departure column starting at 260.
    viewCenter->setGeometry(w / 2 - 70, top, 140, 44);
    numberDay->setGeometry(0, 0, 140, 20);
    roomType->setGeometry(0, 24, 140, 18);
}
