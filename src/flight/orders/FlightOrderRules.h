#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

struct orderStatsModel;
struct passengersModel;
struct pathModel;

// Texts, colours and counts the flight order pages derive from the
// service's texts; no widgets.
namespace flightorders {

// --- segment card
// "Y舱(全价)" for a rebate of 100, else "Y舱(85折)".
QString cabinText(const QString &seat, const QString &rebate);
// "2小时15分" from whole minutes.
QString durationText(const QString &minutes);
// "周日" … "周六".
QString weekdayName(const QDate &date);
// The first ten characters of a departure date and its weekday, two spaces
// apart.
QString dateLine(const QString &sailDate);
// The airport text with every occurrence of the city name taken out.
QString airportText(const QString &airport, const QString &city);
// 270 for up to one row of four passengers, 80 more per further row.
int segmentCardHeight(int passengers);
// The airline logo under the service, the code percent-encoded.
QUrl airlineLogoUrl(const QString &airlineCode);
// "服务费 ¥  %@" of the first passenger's fee.
QString serviceFeeText(const QList<passengersModel> &passengers);

// The badge of a passenger's button, and whether a refund or rebooking may
// choose them. A state the reply leaves out counts as empty.
struct HeadBadge
{
    bool shown = false;
    QString text;
    QColor color;
    bool choosable = true;
};
HeadBadge headBadge(const passengersModel &passenger);

// --- price panel
QString totalText(const QString &shouldFee); // "¥ %0.1f"
QString amountText(double amount);           // "¥  %0.1f"

// --- payment window
// 45 minutes from when the order was taken (PaymentCountdown).
bool paysOnline(const orderStatsModel &order);
// Seconds left to pay, or none when the countdown does not run.
std::optional<qint64> remainingPaymentSeconds(const orderStatsModel &order, const QDateTime &now);
QString countdownText(qint64 remaining);
QString countdownPlaceholder();

// --- reasons given at booking, in the fixed order
struct ReasonRow
{
    QString title;
    QString value;
};
// The order detail puts the travel number before the full-fare reason, the
// approver's page after it.
enum class ReasonOrder { OrderDetail, Approver };
QList<ReasonRow> reasonRows(const orderStatsModel &order, const QString &customerNumber,
                            ReasonOrder order_ = ReasonOrder::OrderDetail);

// --- bottom bar
enum class BarCase { CancelAndPay, CancelOnly, ChangeAndRefund, None };
BarCase barCase(const orderStatsModel &order);

// --- rebooking-fee row
struct FeeRowTexts
{
    QString name;
    QString from;
    QString to;
};
FeeRowTexts feeRowTexts(const QString &signContent);

} // namespace flightorders
