/*
 * Turns a pattern detail into one priced for a hotel and a stay, then reads a booking back out of
 * it. The two detail functions find the pattern's lowest usable price, build a Scale from it and
 * the hotel's row, and rewrite prices and nights with that one factor. The two booking functions
 * expect such a finished detail: they copy its prices as they stand and do no scaling. No state is
 * kept between calls, and the JSON passed by value is changed only as a copy.
 */
#include "HotelRates.h"

#include "JsonText.h"

#include <QHash>
#include <QStringList>

#include <cmath>

namespace {

QString text(const QJsonValue &value)
{
    return samples::plainText(value);
}

// Only the first ten characters count, so a value with a time part such as "2024-05-03 0:00:00"
// still parses. Other text gives an invalid date, which makes Stay::isValid() false.
QDate dayOf(const QJsonValue &value)
{
    return QDate::fromString(text(value).left(10), QStringLiteral("yyyy-MM-dd"));
}

// Prices of the pattern scaled so that its cheapest costs what the hotel list says.
class Scale
{
public:
    // A hotel without a readable "HO_MIN_FEE" gives 0 here, which switches scaling off.
    Scale(double cheapest, const QJsonObject &hotel)
        : m_cheapest(cheapest)
        , m_listed(text(hotel.value("HO_MIN_FEE")).toDouble())
    {
    }

    double operator()(double price) const
    {
        if (m_cheapest <= 0 || m_listed <= 0)
            return price; // no hotel chosen: the pattern as it is
        // The cheapest price returns the listed amount itself, since rounding would turn a listed
        // 119.5 into 120. The exact comparison works because both numbers are parsed from the same
        // text.
        if (price == m_cheapest)
            return m_listed;
        // Other prices become whole amounts: with a cheapest of 200 and a listed 119.5, a price of
        // 300 gives 179.25, so 179.
        return std::round(price * m_listed / m_cheapest);
    }

private:
    double m_cheapest;
    double m_listed;
};

QJsonObject withStay(QJsonObject ret, const HotelRates::Stay &stay)
{
    ret.insert("Hotel_In_Date", stay.in.toString(QStringLiteral("yyyy-MM-dd")));
    ret.insert("Hotel_Out_Date", stay.out.toString(QStringLiteral("yyyy-MM-dd")));
    ret.insert("Hotel_Date_Count", QString::number(stay.nights()));
    return ret;
}

bool bookable(const QJsonObject &plan)
{
    return text(plan.value("RatePlanHas")) == QStringLiteral("预订");
}

} // namespace

double HotelRates::Booked::total() const
{
    double sum = 0;
    for (const Night &night : nights)
        sum += night.price;
    return sum;
}

HotelRates::Stay HotelRates::patternStay(const QJsonObject &pattern)
{
    return {dayOf(pattern.value("Hotel_In_Date")), dayOf(pattern.value("Hotel_Out_Date"))};
}

QJsonObject HotelRates::ordinaryDetail(QJsonObject ret, const QJsonObject &hotel, const Stay &given)
{
    // If the pattern's own stay is invalid too, nights() is 0 and the plans get empty price lists.
    const Stay stay = given.isValid() ? given : patternStay(ret);
    const QJsonArray plans = ret.value("Hotel_Room_Plans").toArray();
    double cheapest = 0;
    for (const QJsonValue &value : plans) {
        const double fee = text(value.toObject().value("RatePlanFee")).toDouble();
        // Plans that can't be booked don't set the base, yet they are scaled with it. With a
        // bookable 200 listed at 150, an unbookable 160 shows as 120, below the list price.
        if (bookable(value.toObject()) && fee > 0 && (cheapest == 0 || fee < cheapest))
            cheapest = fee;
    }
    const Scale scale(cheapest, hotel);
    QJsonArray priced;
    for (const QJsonValue &value : plans) {
        QJsonObject plan = value.toObject();
        const QString price = amount(scale(text(plan.value("RatePlanFee")).toDouble()));
        QJsonArray nights;
        // The check-out day is not a night: Friday to Sunday gives Friday and Saturday, both at
        // the plan's single price.
        for (int i = 0; i < stay.nights(); ++i)
            nights.append(QJsonObject{{"RatePlan_Date", stay.in.addDays(i).toString(QStringLiteral("yyyy-MM-dd"))},
                                      {"RatePlan_Price", price}});
        plan.insert("RatePlanFee", price);
        plan.insert("oHotel_Room_Plan_PriceList", nights);
        priced.append(plan);
    }
    ret.insert("Hotel_Room_Plans", priced);
    return withStay(ret, stay);
}

QJsonObject HotelRates::agreementDetail(QJsonObject ret, const QJsonObject &hotel, const Stay &given)
{
    const Stay stay = given.isValid() ? given : patternStay(ret);
    const QJsonArray rooms = ret.value("Sys_Hotel_Rooms_Sign").toArray();
    double cheapest = 0;
    QHash<QString, double> roomPrice;
    for (const QJsonValue &value : rooms) {
        const double price = text(value.toObject().value("HR_AMOUNT")).toDouble();
        // Kept unscaled, because the night loop below scales each price once when it writes it.
        roomPrice.insert(text(value.toObject().value("HR_GUID")), price);
        if (price > 0 && (cheapest == 0 || price < cheapest))
            cheapest = price;
    }
    const Scale scale(cheapest, hotel);
    const QString hotelId = text(hotel.value("HO_HG_GUID"));
    QJsonArray pricedRooms;
    for (const QJsonValue &value : rooms) {
        QJsonObject room = value.toObject();
        room.insert("HR_AMOUNT", amount(scale(text(room.value("HR_AMOUNT")).toDouble())));
        // Without a hotel id the rooms keep the one from the pattern.
        if (!hotelId.isEmpty())
            room.insert("HR_HD_GUID", hotelId);
        pricedRooms.append(room);
    }

    // The pattern's nights by room, in the order the rooms first appear.
    QStringList order;
    QHash<QString, QList<QJsonObject>> patternNights;
    for (const QJsonValue &value : ret.value("Sys_Hotel_Rooms_Sign_DaysList").toArray()) {
        const QString guid = text(value.toObject().value("HR_GUID"));
        // The hash has no stable order, so this list keeps the output in the pattern's order. A
        // guid enters it only along with a night, which makes nights.first() valid below.
        if (!order.contains(guid))
            order << guid;
        patternNights[guid].append(value.toObject());
    }
    QJsonArray days;
    for (const QString &guid : std::as_const(order)) {
        const QList<QJsonObject> &nights = patternNights[guid];
        const bool listed = roomPrice.contains(guid);
        // A listed room with a single night is left for the first night only;
        // a room the list does not name keeps one night, inside the stay.
        QList<QDate> dates;
        // The second night of the stay, or the first when there is only one: three nights give
        // offset 1, one night gives offset 0.
        if (!listed)
            dates << stay.in.addDays(qMin(1, stay.nights() - 1));
        else if (nights.size() == 1)
            dates << stay.in;
        else
            for (int i = 0; i < stay.nights(); ++i)
                dates << stay.in.addDays(i);
        const double usual = listed ? roomPrice.value(guid) : text(nights.first().value("HR_AMOUNT")).toDouble();
        for (const QDate &date : std::as_const(dates)) {
            // The pattern's price of the same weekday (dearer at the weekend), else the room's.
            double price = usual;
            // If the pattern has several nights on the same weekday, the last one sets the price.
            for (const QJsonObject &night : nights)
                if (text(night.value("HR_WEEK")) == weekday(date))
                    price = text(night.value("HR_AMOUNT")).toDouble();
            // The first pattern night serves as a template, so keys not overwritten here carry
            // over to each new night.
            QJsonObject night = nights.first();
            night.insert("HR_DATE", date.toString(QStringLiteral("yyyy-MM-dd 0:00:00")));
            night.insert("HR_WEEK", weekday(date));
            night.insert("HR_AMOUNT", amount(scale(price)));
            days.append(night);
        }
    }
    ret.insert("Sys_Hotel_Rooms_Sign", pricedRooms);
    ret.insert("Sys_Hotel_Rooms_Sign_DaysList", days);
    return withStay(ret, stay);
}

std::optional<HotelRates::Booked> HotelRates::ordinaryBooking(const QJsonObject &detail, const QString &roomId,
                                                              const QString &planId)
{
    const QJsonArray plans = detail.value("Hotel_Room_Plans").toArray();
    std::optional<QJsonObject> chosen;
    // A plan named by both ids is taken whether or not it is bookable; if several match, the last
    // wins.
    for (const QJsonValue &value : plans)
        if (text(value.toObject().value("Room_ID")) == roomId && text(value.toObject().value("RatePlanId")) == planId)
            chosen = value.toObject();
    // Testing chosen inside the loop keeps a plan found by id and stops the fallback at the first
    // bookable one.
    for (const QJsonValue &value : plans)
        if (!chosen && bookable(value.toObject()))
            chosen = value.toObject();
    if (!chosen)
        return std::nullopt;

    Booked booked;
    for (const QJsonValue &room : detail.value("Hotel_Rooms").toArray())
        if (text(room.toObject().value("Room_ID")) == text(chosen->value("Room_ID")))
            booked.roomName = text(room.toObject().value("Room_Name"));
    // The bed type is read from the room name; a name without "双床", even an empty one, counts as
    // "大床".
    booked.bedType = booked.roomName.contains(QStringLiteral("双床")) ? QStringLiteral("双床") : QStringLiteral("大床");
    // The board is the plan name up to its first space.
    booked.board = text(chosen->value("RatePlanName")).section(QLatin1Char(' '), 0, 0);
    booked.guaranteeRule = text(chosen->value("RatePlanDB"));
    for (const QJsonValue &night : chosen->value("oHotel_Room_Plan_PriceList").toArray())
        booked.nights.append({dayOf(night.toObject().value("RatePlan_Date")),
                              text(night.toObject().value("RatePlan_Price")).toDouble()});
    return booked;
}

std::optional<HotelRates::Booked> HotelRates::agreementBooking(const QJsonObject &detail, const QString &roomGuid)
{
    const QJsonArray rooms = detail.value("Sys_Hotel_Rooms_Sign").toArray();
    std::optional<QJsonObject> chosen;
    for (const QJsonValue &value : rooms)
        if (text(value.toObject().value("HR_GUID")) == roomGuid)
            chosen = value.toObject();
    // An unknown guid falls back to the first room; only an empty room list gives no booking.
    if (!chosen && !rooms.isEmpty())
        chosen = rooms.first().toObject();
    if (!chosen)
        return std::nullopt;

    Booked booked;
    booked.roomName = text(chosen->value("HR_NAME"));
    booked.bedType = text(chosen->value("HR_BEDTYPE"));
    booked.board = text(chosen->value("HR_DESCRIPTION"));
    const QString guid = text(chosen->value("HR_GUID"));
    for (const QJsonValue &night : detail.value("Sys_Hotel_Rooms_Sign_DaysList").toArray())
        if (text(night.toObject().value("HR_GUID")) == guid)
            booked.nights.append(
                {dayOf(night.toObject().value("HR_DATE")), text(night.toObject().value("HR_AMOUNT")).toDouble()});
    // The fill-in page's room: its whole stay's amount for one room.
    for (const char *key : {"HR_ID", "HR_NAME", "HR_BEDTYPE", "HR_AREA", "HR_FLOOR", "HR_DESCRIPTION", "HR_COMMENTS",
                            "HR_GUID", "HR_HD_GUID", "HR_S_ID", "HR_E_ID"})
        booked.agreementRoom.insert(QLatin1String(key), text(chosen->value(QLatin1String(key))));
    // Replaces the nightly price with the sum of the nights: 300 and 350 give "650". It has to
    // come after the nights are collected.
    booked.agreementRoom.insert("HR_AMOUNT", amount(booked.total()));
    return booked;
}

QString HotelRates::amount(double value)
{
    QString out = QString::number(value, 'f', 2);
    // The test for a point protects whole amounts: "100.00" shrinks to "100" and stops there,
    // keeping its own zeros.
    while (out.contains(QLatin1Char('.')) && (out.endsWith(QLatin1Char('0')) || out.endsWith(QLatin1Char('.'))))
        out.chop(1);
    return out;
}

QString HotelRates::weekday(const QDate &day)
{
    static const QStringList names{"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    // Qt counts Monday as 1, hence the shift. The names must match the pattern's "HR_WEEK" text,
    // or agreementDetail finds no weekday price and uses the room's usual one.
    return day.isValid() ? names.value(day.dayOfWeek() - 1) : QString();
}
