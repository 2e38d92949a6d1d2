/*
 * Turns a train record into the finished strings, icon names and colour of its row, so that the
 * cell only has to set them.
 */
#include "TrainListRows.h"

namespace train {

// Text that is no number counts as 0 and, like 0 or less, gives an empty string. 270 gives
// "4小时30分", 120 gives "2小时" and 45 gives "45分".
QString durationText(const QString &minutes)
{
    const int m = minutes.toInt();
    if (m >= 60) {
        const int rest = m % 60;
        return rest ? QStringLiteral("%1小时%2分").arg(m / 60).arg(rest) : QStringLiteral("%1小时").arg(m / 60);
    }
    return m > 0 ? QStringLiteral("%1分").arg(m) : QString();
}

TrainRowTexts rowTexts(const TrainListModel &train)
{
    TrainRowTexts out;
    out.trainTitle = train.trainName + QLatin1Char(' ') + train.number;
    out.startDate = train.F_time;
    out.arriveDate = train.T_time;
    out.startCity = QStringLiteral("  ") + train.F_name;
    out.arriveCity = QStringLiteral("  ") + train.T_name;
    out.whenLong = durationText(train.duration);
    out.soldOut = train.isSoldOut();
    // Added to both icon names, so a sold-out train asks for "icon_past_grey" where another asks
    // for "icon_past".
    const QString grey = out.soldOut ? QStringLiteral("_grey") : QString();
    out.startIcon =
        (train.F_first == QLatin1String("Y") ? QStringLiteral("icon_start") : QStringLiteral("icon_past")) + grey;
    out.arriveIcon =
        (train.T_last == QLatin1String("Y") ? QStringLiteral("icon_end") : QStringLiteral("icon_past")) + grey;
    // Price and ticket count stay empty here, which blanks what a reused row showed before.
    if (out.soldOut) {
        out.seatLevel = kSoldOut;
        out.startDateColor = QStringLiteral("#333333");
    } else {
        out.ticketPrice = QStringLiteral("¥ ") + train.price;
        out.seatLevel = train.name;
        out.numberVotes = train.qty + QStringLiteral("张");
        out.startDateColor = QStringLiteral("#079ceb");
    }
    return out;
}

} // namespace train
