#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

struct orderModel;
struct Train_OrderListModel;
struct Hotel_OrderListModel;
struct ApprovalModel;

// The texts, colours, images and heights the order lists and the order
// detail header derive from the service's texts. Each list has its own
// colour rule on purpose: they differ in what they compare and how.
namespace orders {

// The platform's standard red.
QColor standardRed();

// --- flight orders
// Orders tab: the first containment that holds decides.
QColor flightOrderStateColor(const QString &orderStates);
// Rebooked list: whole-text comparisons.
QColor rebookedOrderStateColor(const QString &orderStates);
// Containment: "原始", an online payment type and "未付款".
bool flightPayRule(const QString &orderStates, const QString &subPmType, const QString &payStatis);
bool flightPayRule(const orderModel &order);
// 121 + 28 per segment, + 25 with the pay button.
int flightOrderRowHeight(const orderModel &order);

// The pay-status icon and label of a flight row (whole-text comparisons).
struct PayStatusArea
{
    bool visible = false;
    QString text;
    QString image;
};
PayStatusArea flightPayStatusArea(const QString &orderStates, const QString &subPmType, const QString &payStatis);
// "icon_yingong" for a business trip ("因公" contained), else "icon_yinsi".
QString flightTripNatureImage(const QString &orderIsWeb);

// One segment line; a segment with fewer fields shows the missing parts empty.
struct SegmentLine
{
    QString number;
    QString date;
    QString route;
};
SegmentLine segmentLine(const QString &segment, int position);

// The first 16 characters (all of a shorter text).
QString first16(const QString &text);
// "¥  %0.1f" of the amount read as a number.
QString flightAmount(const QString &shouldFee);
// The approval list reads the amount in single precision.
QString approvalAmount(const QString &shouldFee);
// "¥  " and the text as the service sent it.
QString rebookedAmount(const QString &shouldFee);

// --- hotel orders
QColor hotelOrderStateColor(const QString &hoStates);
// "¥ %0.1f".
QString hotelAmount(const QString &totalFee);
// Month and day of a "yyyy-MM-dd" date: five characters from the sixth on.
QString forInDate(const QString &date);
// "%@至%@ (共%@晚/%@间)".
QString hotelStayText(const Hotel_OrderListModel &order);
QString hotelTripNatureImage(const QString &gOrS);

// --- train orders
QColor trainOrderStateColor(const QString &trStates, const QString &passengerStates);
// "TR_STATES,Train_Passenger_States" when the record has passenger states
// (an empty one included), else TR_STATES.
QString trainStateText(const Train_OrderListModel &order);
struct TrainPayState
{
    bool statusVisible = false; // icon and label
    QString statusText;
    QString statusImage;
    bool buttonVisible = false;
    QString buttonTitle;
};
TrainPayState trainPayState(const Train_OrderListModel &order);
// 174 when exactly "未支付" and not "无效订单", else 149.
int trainOrderRowHeight(const Train_OrderListModel &order);
QString trainAmount(const QString &shouldFee);

// --- approval lists
int approvalRowHeight(const ApprovalModel &order);
constexpr int HotelRowHeight = 174;
struct StateLabel
{
    QString text;
    QColor color;
};
StateLabel flightApprovalState(const QString &checkStates);
QColor hotelApprovalStateColor(const QString &checkStates);

// --- order detail header cell
struct HeaderLook
{
    QString statusText;
    QColor statusColor;
    QString payText;
    QColor payColor;
    QString payTypeImage;
    QString natureImage;
    QString number;
    QString ticketNumberLine; // train pages: "取  票  号:  %@", empty when none
};
// The flight order detail and the approver's flight order.
HeaderLook flightOrderHeader(const QString &orderStates, const QString &payStatis, const QString &subPmType,
                             const QString &isWeb, const QString &orderId);
// The refund and rebooking applications: the payment type by its identifier.
enum class Application { Refund, Rebooking };
HeaderLook flightApplicationHeader(Application application, const QString &orderStates, const QString &payStatis,
                                   const QString &subPmTypeId, const QString &isWeb, const QString &orderId);
HeaderLook trainOrderHeader(const QString &trStates, const QString &payStates, const QString &payMentt,
                            const QString &isWeb, const QString &code, const QString &ticketNo);

} // namespace orders
