#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The domestic flight search of the sample service: a search registered with
// "Add_DB" gets a code; the flight lists answer that route's flights of the
// requested day from the table in Get_Air_DB.json (filtered and sorted as
// asked), the cabins are made from the fare table in Get_Seat_Data.json, and
// registering the outbound leg of a return search hands back the return leg.
class FlightSamples
{
public:
    static bool handles(const QString &funName);

    // fileReply: the operation's own data file as the service read it.
    QJsonObject reply(const QString &funName, const QJsonObject &envelope, const QJsonObject &fileReply,
                      const QJsonObject &flightTable);

private:
    struct Search
    {
        QString sc, ec, fg, sd, ed, ca, se;
    };

    QJsonObject addSearch(const QJsonObject &params, const QJsonObject &fileReply);
    QJsonObject listFlights(const QString &funName, const QJsonObject &params, const QJsonObject &flightTable);
    QJsonObject listCabins(const QJsonObject &params, const QJsonObject &fileReply, const QJsonObject &flightTable);
    QJsonObject registerLeg(const QJsonObject &params, const QJsonObject &fileReply);

    QHash<QString, Search> m_searches;
    int m_next = 1;
};
