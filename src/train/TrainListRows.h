#pragma once

#include "TrainListModel.h"

#include <QString>

// What a train row shows, read from its record.
namespace train {

struct TrainRowTexts
{
    QString trainTitle;  // "高铁 G1"
    QString startDate;   // F_time
    QString arriveDate;  // T_time
    QString startCity;   // "  北京南"
    QString arriveCity;  // "  上海虹桥"
    QString whenLong;    // "4小时30分"
    QString ticketPrice; // "¥ 553", empty when sold out
    QString seatLevel;   // seat class, "已售完" when sold out
    QString numberVotes; // "86张", empty when sold out
    QString startIcon;
    QString arriveIcon;
    QString startDateColor; // "#079ceb", "#333333" when sold out
    bool soldOut = false;
};

inline const QString kSoldOut = QStringLiteral("已售完");
inline const QString kSoldOutAlert = QStringLiteral("该车票已售罄,请重新选择!");

// "%d小时%d分", "%d小时", "%d分", or empty for 0, from whole minutes.
QString durationText(const QString &minutes);
TrainRowTexts rowTexts(const TrainListModel &train);

} // namespace train
