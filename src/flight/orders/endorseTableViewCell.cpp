/*
 * Lays out one rebooking application as a title line, a separator and two columns, captions on the
 * left and values on the right. A single test on the record's state, showsFee, settles the badge
 * colour, the sixth caption and whether the sixth value is visible, so these three cannot
 * disagree. The value labels start empty and are reached through the public pointers.
 */
#include "endorseTableViewCell.h"

#include "orders/OrderCellKit.h"
#include "platform/Screen.h"
#include "ui/LineView.h"

#include <QLabel>

namespace {

constexpr qreal FontPoints = 0.0373 * 375; // 0.0373 × W once scaled

} // namespace

bool endorseTableViewCell::showsFee(const changeModel &record)
{
    return record.PE_Sign_States == QStringLiteral("有改升");
}

endorseTableViewCell::endorseTableViewCell(Style style, const QString &reuseIdentifier, const changeModel &endorseMode,
                                           QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    using namespace orders;
    const int W = platform::Screen::width();
    QWidget *c = contentView();
    const bool fee = showsFee(endorseMode);

    label(c, QRect(15, 15, qRound(0.1733 * W), 18), QStringLiteral("改期申请"), QStringLiteral("#333333"), FontPoints);
    const int badgeWidth = qRound(0.24 * W);
    const int badgeX = W - 15 - badgeWidth;
    endorseStatus =
        label(c, QRect(badgeX, 11, badgeWidth, 26), {}, QStringLiteral("#ffffff"), FontPoints, Qt::AlignCenter);
    const QColor badge = fee ? QColor::fromRgbF(0.102f, 0.624f, 0.043f) : QColor(QStringLiteral("#FD8231"));
    endorseStatus->setStyleSheet(
        QStringLiteral("background-color: %1; color: white; border-radius: 13px;").arg(badge.name()));
    // At 375 wide the badge starts at 270 and the date label runs from 112 to 262, leaving a gap
    // of 8 points.
    endorseDate = label(c, QRect(badgeX - qRound(0.42 * W), 15, qRound(0.4 * W), 18), {}, QStringLiteral("#333333"),
                        FontPoints, Qt::AlignRight | Qt::AlignVCenter);
    QWidget *line = ui::lineView(QRect(15, 15 + 18 + 15, W - 30, 1), c);
    const int top = line->y() + 1;

    array = {QStringLiteral("改期日期"), QStringLiteral("出发时间"), QStringLiteral("到达时间"),
             QStringLiteral("航班号"), QStringLiteral("舱位")};
    if (fee)
        array << QStringLiteral("改签费");
    for (int i = 0; i < array.size(); ++i)
        label(c, QRect(15, top + 15 + 33 * i, qRound(0.1733 * W), 18), array.at(i), QStringLiteral("#6D6D6D"),
              FontPoints);

    const int valueWidth = qRound(0.4933 * W);
    // The order here must follow the captions in array, since line i of both columns shares the
    // height top + 15 + 33 * i. The sixth label is made even without a fee and only hidden, so
    // enderse_Fee can be written to for either kind of record.
    QLabel **values[] = {&endorse_Sign_Date, &endorse_S_Time, &endorse_E_Time,
                         &endorse_FlightNo,  &enderse_Seat,   &enderse_Fee};
    for (int i = 0; i < 6; ++i)
        *values[i] = label(c, QRect(W - 15 - valueWidth, top + 15 + 33 * i, valueWidth, 18), {},
                           QStringLiteral("#333333"), FontPoints, Qt::AlignRight | Qt::AlignVCenter);
    enderse_Fee->setVisible(fee);
}
