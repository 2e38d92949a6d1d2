/*
 * Holds a trip's cities, dates and cabin and keeps the two dates in order. Each date setter stores
 * the chosen day first and then, if the trip would last less than a day, moves the other date and
 * marks it as moved. The marks decide how departureWord and backWord name a day, so writing the
 * public date fields directly bypasses both the ordering and the wording.
 */
#include "RouteForm.h"

#include "ui/TextNumbers.h"

#include "platform/Documents.h"

#include <QStringList>
#include <QVariantMap>

namespace intl {

RouteForm::RouteForm(const QDate &today)
    : departure(today)
    , m_today(today)
{
}

void RouteForm::setReturnTrip(bool on)
{
    returnTrip = on;
    // Switching off leaves the return day as it was, so switching on again brings it back if it
    // still lies after the departure.
    if (on && (!back.isValid() || days() < 1)) {
        back = departure.addDays(1);
        m_backMoved = true;
    }
}

void RouteForm::setDeparture(const QDate &day)
{
    departure = day;
    m_departureMoved = false;
    if (!back.isValid() || days() < 1) {
        back = departure.addDays(1);
        m_backMoved = true;
    }
}

void RouteForm::setBack(const QDate &day)
{
    back = day;
    m_backMoved = false;
    if (days() < 1) {
        // With today the 10th and departure the 15th, a return on the 12th moves the departure to
        // the 11th. A return on the 10th stops at today, and days() is then 0.
        const QDate moved = qMax(back.addDays(-1), m_today);
        // An earlier mark survives when the day does not change; only setDeparture clears it.
        m_departureMoved = m_departureMoved || moved != departure;
        departure = moved;
    }
}

void RouteForm::swapCities()
{
    // Name and code are swapped together, so each pair stays matched without a new look-up.
    std::swap(fromName, toName);
    std::swap(fromCode, toCode);
}

void RouteForm::setFrom(const QString &name)
{
    fromName = name;
    fromCode = cityCode(name);
}

void RouteForm::setTo(const QString &name)
{
    toName = name;
    toCode = cityCode(name);
}

int RouteForm::days() const
{
    // Negative when the return day lies before the departure, which is why the setters test for
    // less than 1 and not for 0.
    return back.isValid() ? int(departure.daysTo(back)) : 0;
}

QString RouteForm::cabinCode() const
{
    if (cabin == QStringLiteral("头等舱"))
        return QStringLiteral("F");
    if (cabin == QStringLiteral("公务舱"))
        return QStringLiteral("C");
    if (cabin == QStringLiteral("经济舱"))
        return QStringLiteral("Y");
    return QString("");
}

QStringList RouteForm::cabins()
{
    return {QStringLiteral("不限舱位"), QStringLiteral("经济舱"), QStringLiteral("公务舱"), QStringLiteral("头等舱")};
}

QString RouteForm::cityCode(const QString &name)
{
    // The domestic table last: a domestic city that no hot list names
    // still goes out with its code.
    for (const char *file :
         {"internationalCity.plist", "HotInternational.plist", "Hotdomestic.plist", "CityData.sql"}) {
        const std::optional<QVariantList> table = platform::Documents::readArray(QString::fromLatin1(file));
        // A table that cannot be read is passed over, and the search goes on with the next.
        if (!table)
            continue;
        for (const QVariant &entry : *table) {
            const QVariantMap city = entry.toMap();
            // The whole name must be equal. The first match ends the search even if its code is
            // empty.
            if (city.value(QStringLiteral("CY_NAME")).toString() == name)
                return city.value(QStringLiteral("CY_CODE")).toString();
        }
    }
    return QString("");
}

QString RouteForm::monthDay(const QDate &day)
{
    return day.toString(QStringLiteral("MM月dd日"));
}

QString RouteForm::dayWord(const QDate &day) const
{
    static const QString words[] = {QStringLiteral("今天"), QStringLiteral("明天"), QStringLiteral("后天")};
    // Counted from the day given to the constructor: 0, 1 and 2 pick a word, while 3 or a past day
    // such as -1 falls to the weekday.
    const qint64 ahead = m_today.daysTo(day);
    if (ahead >= 0 && ahead < 3)
        return words[ahead];
    return ui::weekdayOf(day);
}

QString RouteForm::departureWord() const
{
    return m_departureMoved ? ui::weekdayOf(departure) : dayWord(departure);
}

QString RouteForm::backWord() const
{
    return m_backMoved ? ui::weekdayOf(back) : dayWord(back);
}

} // namespace intl
