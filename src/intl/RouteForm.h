#pragma once

#include <QDate>
#include <QString>

// The route, dates and cabin of an international application without the
// header's widgets. Days are calendar days: moving or counting them never
// goes through seconds, so a change of summer time cannot shift them.
namespace intl {

class RouteForm
{
public:
    // One way from 北京 to 洛杉矶, leaving today, any cabin.
    explicit RouteForm(const QDate &today);

    bool returnTrip = false;
    QString fromName = QStringLiteral("北京");
    QString fromCode = QStringLiteral("PEK");
    QString toName = QStringLiteral("洛杉矶");
    QString toCode = QStringLiteral("LAX");
    QDate departure;
    QDate back; // invalid until a return day is set or implied
    QString cabin = QStringLiteral("不限舱位");

    // The return tab: a missing return day, or one not after the
    // departure, becomes the day after it.
    void setReturnTrip(bool on);
    // A new departure on or after the return day moves it to the day after.
    void setDeparture(const QDate &day);
    // A return day on or before the departure moves the departure to the
    // day before it, but never before today.
    void setBack(const QDate &day);
    void swapCities();
    // The city by its name; its code from the city files.
    void setFrom(const QString &name);
    void setTo(const QString &name);

    // From the departure to the return day; 0 without a return day.
    int days() const;
    QString daysText() const { return QStringLiteral("%1天").arg(days()); }

    // "Y", "C", "F", or "" for any cabin.
    QString cabinCode() const;
    static QStringList cabins();

    // "IA_SDATE" and "IA_EDATE": always "yyyy-MM-dd"; "" for no return day.
    QString departureText() const { return departure.toString(QStringLiteral("yyyy-MM-dd")); }
    QString backText() const { return back.isValid() ? back.toString(QStringLiteral("yyyy-MM-dd")) : QString(""); }

    // The code of a city by its name: the international table, the hot
    // international and hot domestic lists, then the domestic table; the
    // first equal name wins, "" when none has it.
    static QString cityCode(const QString &name);

    // "MM月dd日" and "今天", "明天", "后天" or the weekday, as the calendar names a day.
    static QString monthDay(const QDate &day);
    QString dayWord(const QDate &day) const;
    // The words beside the date buttons: a day the user chose keeps the
    // calendar's word, a day moved to fit the other date shows its weekday.
    QString departureWord() const;
    QString backWord() const;

private:
    QDate m_today;
    bool m_departureMoved = false;
    bool m_backMoved = false;
};

} // namespace intl
