#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <functional>

// The domestic flight search of the sample service: a search registered with
// "Add_DB" gets a code; the flight lists answer that route's flights of the
// requested day from the table in Get_Air_DB.json (filtered and sorted as
// asked; none that has left), the cabins of the day last listed are made from
// the fare table in Get_Seat_Data.json, and
// registering the outbound leg of a return search hands back the return leg.
// A registered leg is remembered under its search code, so that the booking
// ("Get_Order") shows the flight and cabin chosen.
class FlightSamples
{
public:
    static bool handles(const QString &funName);

    // The clock on Beijing's wall that tells which of today's flights have left and
    // dates the search codes; tests set their own.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // fileReply: the operation's own data file as the service read it;
    // seatFares: the fare table (Get_Seat_Data.json), read when a leg is registered.
    QJsonObject reply(const QString &funName, const QJsonObject &envelope, const QJsonObject &fileReply,
                      const QJsonObject &flightTable, const QJsonObject &seatFares = {});

    // The legs registered under a search code, in leg order, each shaped as
    // "Get_Order" lists them (template: a leg of that file); empty when none.
    QJsonArray registeredLegs(const QString &code, const QJsonObject &legTemplate) const;

private:
    struct Search
    {
        QString sc, ec, fg, sd, ed, ca, se;
    };

    QJsonObject addSearch(const QJsonObject &params, const QJsonObject &fileReply);
    QJsonObject listFlights(const QString &funName, const QJsonObject &params, const QJsonObject &flightTable);
    static void offerListedCabin(QJsonArray &cabins, const QJsonObject &flight, const QString &day, int fullFare);
    QJsonObject listCabins(const QJsonObject &params, const QJsonObject &fileReply, const QJsonObject &flightTable);
    QJsonObject registerLeg(const QJsonObject &params, const QJsonObject &fileReply);
    void rememberLeg(const QJsonObject &params, const QJsonObject &seatFares, const QJsonObject &flightTable);

    QDateTime now() const;
    // The day a list of that search and leg ("1" outbound, "2" return) last showed.
    QDate listedDay(const QString &code, const QString &leg, const QDate &searched) const;

    QHash<QString, Search> m_searches;
    QHash<QString, QMap<QString, QDate>> m_listedDays; // by code, then leg
    std::function<QDateTime()> m_clock;
    QHash<QString, QMap<QString, QJsonObject>> m_legs; // by code, then leg number
    int m_next = 1;
};
