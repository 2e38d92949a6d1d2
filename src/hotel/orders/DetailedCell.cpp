/*
 * Fills and lays out the state row of a hotel order. The constructor makes the labels and the "明细"
 * button once, setOrderModel puts an order's values into them, and layoutSubviews places them from
 * the texts they hold by then. The tap on "明细" goes out through detailedBlock, which the row's
 * owner supplies.
 */
#include "DetailedCell.h"

#include "HotelOrderDetailRows.h"

#include "hotel/booking/BookingWidgets.h"
#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

const QString Grey = QStringLiteral("#6d6d6d");
const QString Blue = QStringLiteral("#079ceb");

void setColor(QLabel *label, const QString &color)
{
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(color));
}

} // namespace

DetailedCell::DetailedCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    QWidget *content = contentView();
    label1 = hotel::detailLabel(content, QStringLiteral("label1"), Grey, 14);
    label1->setText(QStringLiteral("订单状态:"));
    dingdan = hotel::detailLabel(content, QStringLiteral("dingdan"), Blue, 14);
    label2 = hotel::detailLabel(content, QStringLiteral("label2"), Grey, 14);
    label2->setText(QStringLiteral("订单金额:"));
    price = hotel::detailLabel(content, QStringLiteral("price"), QStringLiteral("#ff9500"), 14);
    detailed = new QPushButton(QStringLiteral("明细"), content);
    detailed->setFont(platform::Fonts::system(14));
    detailed->setFlat(true);
    detailed->setStyleSheet(QStringLiteral("color:%1;border:none;background:transparent;text-align:left;").arg(Blue));
    connect(detailed, &QPushButton::clicked, this, [this] {
        // The block is optional: without one, a tap does nothing.
        if (detailedBlock)
            detailedBlock();
    });
    describe = hotel::detailLabel(content, QStringLiteral("describe"), Grey, 12);
}

void DetailedCell::setOrderModel(const Hotel_OrderModel &order)
{
    m_orderModel = order;
    dingdan->setText(order.HO_STATES);
    price->setText(QStringLiteral("¥ %1").arg(order.HO_TOTAL_FEE));
    // One test decides both the colour and the note, so they cannot disagree. Both branches write
    // both values, which clears what an earlier order left in a reused row.
    const bool processing = hotel::isProcessingState(order.HO_STATES);
    setColor(dingdan, processing ? Grey : Blue);
    describe->setText(processing ? QStringLiteral("您的订单信息正在处理中,请耐心等待!") : QString());
}

void DetailedCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    label1->setGeometry(15, 15, 70, 14);
    // QRect::right() is the last pixel inside, hence the + 1: the title covers 15 to 84, so the
    // state starts at 95. The same sum downwards puts the second line at 39 and the note at 63.
    dingdan->setGeometry(label1->geometry().right() + 1 + 10, 15, 100, 14);
    label2->setGeometry(15, label1->geometry().bottom() + 1 + 10, 70, 14);
    // At least 60 wide, and as wide as a long total needs.
    const int priceWidth = qMax(60, price->fontMetrics().horizontalAdvance(price->text()) + 4);
    price->setGeometry(dingdan->x(), dingdan->geometry().bottom() + 1 + 10, priceWidth, 14);
    // Follows the end of the measured total. It is 22 high against the total's 14, so starting 4
    // higher keeps both centred on the same line.
    detailed->setGeometry(price->geometry().right() + 1, price->y() - 4, 40, 22);
    describe->setGeometry(15, price->geometry().bottom() + 1 + 10, w - 30, 14);
}
