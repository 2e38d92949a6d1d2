/*
 * Works out the texts, image names, addresses and price rows that the hotel detail pages show, as
 * plain functions without state or widgets. Service dates are cut to their day part before they
 * are parsed, and unreadable ones end as empty text. The two charge functions return one row per
 * night asked for, whatever number of entries the service sent.
 */
#include "HotelDetailTexts.h"

#include "net/ServiceAddress.h"
#include "ui/FlightDate.h"
#include "ui/TextNumbers.h"

#include <QJsonObject>

namespace hotel {

namespace {

// Percent encoding leaves plain ASCII, so the Latin-1 step loses nothing, and a "&" or "=" inside
// a value cannot split the query.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString planPriceText(const QString &fee, int nights)
{
    const int price = ui::integerValue(fee);
    return nights < 2 ? QStringLiteral("¥ %1").arg(price) : QStringLiteral("均¥ %1").arg(price);
}

QString firstPriceText(const RoomTypeGroup &group)
{
    if (group.plans.isEmpty())
        return {};
    return QStringLiteral("¥ %1起").arg(ui::integerValue(group.plans.first().RatePlanFee));
}

QString guaranteeTermsOf(const QString &ratePlanDB)
{
    return ratePlanDB.mid(5);
}

QString guaranteeAlertText(const QString &terms)
{
    QString text = terms;
    if (text.contains(QStringLiteral("<br />")))
        text.chop(6);
    return text;
}

QString starImageOf(int grade)
{
    if (grade == 1)
        return QStringLiteral("icon_star");
    if (grade >= 2 && grade <= 5)
        return QStringLiteral("icon_star%1").arg(grade);
    return {};
}

QString detailTitleOf(const QString &hotelName, bool agreement)
{
    return agreement ? QStringLiteral("(自签)%1").arg(hotelName) : hotelName;
}

QStringList picturePicks(const QString &joined)
{
    // Splitting an empty string would give a list with one empty entry, which would count as a
    // picture.
    if (joined.isEmpty())
        return {};
    return joined.split(QLatin1Char(',')).mid(0, 5);
}

int carouselHeight(int screenHeight)
{
    // Multiplies before dividing because this is integer arithmetic: a height of 568 gives 455 *
    // 90 / 277 = 147, while dividing first would give 90.
    return (screenHeight - 113) * 90 / 277;
}

QDate stayDay(const QString &text)
{
    // Cutting to ten characters lets a value with a time behind it, such as "2024-05-01 00:00:00",
    // read as its day.
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

// The day and its weekday in the pattern's places; empty for an unreadable day.
static QString dayWithWeekday(const QString &text, const QString &pattern)
{
    const QDate day = stayDay(text);
    if (!day.isValid())
        return {};
    return pattern.arg(day.toString(QStringLiteral("MM月dd日")), ui::weekdayOf(day));
}

QString stayDayText(const QString &text)
{
    return dayWithWeekday(text, QStringLiteral("%1 %2"));
}

QString headerDayText(const QString &text)
{
    return dayWithWeekday(text, QStringLiteral("%1(%2)"));
}

int nightsOf(const QString &start, const QString &end)
{
    return ui::FlightDate::dayCount(start.left(10), end.left(10));
}

QString nightRowTitle(const DaysListModel &night, const SysRoomsModel &room)
{
    return QStringLiteral("%1  %2  %3").arg(night.HR_DATE.left(11), night.HR_WEEK, room.HR_DESCRIPTION);
}

QString nightRowPrice(const DaysListModel &night)
{
    return QStringLiteral("¥ %1").arg(night.HR_AMOUNT);
}

QString roomFactsText(const SysRoomsModel &room)
{
    return QStringLiteral("面积-%1㎡,楼层-%2,床型-%3").arg(room.HR_AREA, room.HR_FLOOR, room.HR_BEDTYPE);
}

QUrl hotelPageAddress(WebPage page, const QString &x, const QString &y, const QString &guid)
{
    if (page == WebPage::Detail)
        return QUrl(net::serviceAddress(
            QStringLiteral("/BizFunction/Hotel/Common/Html/Hotel_Detail.aspx?ID=%1").arg(encoded(guid))));
    const QString file = page == WebPage::Map ? QStringLiteral("Map.htm") : QStringLiteral("MapEx.htm");
    // The values go in through one arg call, so an escape such as "%20" in one of them is not
    // taken for a place marker while the next is filled in.
    return QUrl(net::serviceAddress(QStringLiteral("/BizFunction/Hotel/Map/Html/%1?X=%2&Y=%3&NAME=&ID=%4")
                                        .arg(file, encoded(x), encoded(y), encoded(guid))));
}

QList<ChargeRow> ordinaryCharges(const QString &checkIn, int nights, const QJsonArray &prices)
{
    // "2024年05月01日" cut to ten characters is "2024年05月01", and the replacements make it
    // "2024-05-01". A date already written with dashes passes through unchanged.
    QString text = checkIn.left(10);
    text.replace(QStringLiteral("月"), QStringLiteral("-")).replace(QStringLiteral("年"), QStringLiteral("-"));
    const QDate first = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    QList<ChargeRow> rows;
    for (int i = 0; i < nights; ++i) {
        ChargeRow row;
        if (first.isValid())
            row.date = first.addDays(i).toString(QStringLiteral("yyyy-MM-dd"));
        // A night beyond the price list keeps its row with an empty price. Going through QVariant
        // lets the price be sent as a JSON number or as a string.
        if (i < prices.size())
            row.price = QStringLiteral("¥ %1").arg(ui::integerValue(
                prices.at(i).toObject().value(QStringLiteral("RatePlan_Price")).toVariant().toString()));
        rows.append(row);
    }
    return rows;
}

QList<ChargeRow> agreementCharges(const QList<DaysListModel> &nights, int count)
{
    QList<ChargeRow> rows;
    // The count decides the number of rows: surplus nights are left out, and missing ones become
    // rows with empty date and price.
    for (int i = 0; i < count; ++i) {
        ChargeRow row;
        if (i < nights.size()) {
            row.date = nights.at(i).HR_DATE.left(11);
            row.price = QStringLiteral("¥ %1").arg(ui::integerValue(nights.at(i).HR_AMOUNT));
        }
        rows.append(row);
    }
    return rows;
}

} // namespace hotel
