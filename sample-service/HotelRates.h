#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The room prices of the sample hotels for a stay. The detail files are one
// pattern for every hotel: each hotel's rooms are priced from it so that its
// cheapest bookable room costs what the hotel list says ("HO_MIN_FEE"), with
// a price for each night of the stay. The fill-in and guarantee answers take
// the booked plan or room from the same priced detail, so every page of the
// booking shows the same nights and amounts.
class HotelRates
{
public:
    struct Stay
    {
        QDate in, out;
        bool isValid() const { return in.isValid() && out.isValid() && in < out; }
        int nights() const { return isValid() ? int(in.daysTo(out)) : 0; }
    };

    struct Night
    {
        QDate day;
        double price = 0;
    };

    // What was booked, as the fill-in page shows it.
    struct Booked
    {
        QString roomName;
        QString bedType;
        QString board; // "含双早", "无早", ...
        QString guaranteeRule;
        QJsonObject agreementRoom; // the agreement room, as "Sys_Hotel_Rooms_Sign" names it
        QList<Night> nights;
        double total() const;
    };

    // The "RET" of "Get_Hotel_And_Room_Data" for a hotel of the hotel table and a stay.
    static QJsonObject ordinaryDetail(QJsonObject pattern, const QJsonObject &hotel, const Stay &stay);
    // The "RET" of "Get_Hotel_And_Room_Data_Sign" for a hotel and a stay.
    static QJsonObject agreementDetail(QJsonObject pattern, const QJsonObject &hotel, const Stay &stay);

    // A plan of a priced ordinary detail; the first bookable one when the ids name none.
    static std::optional<Booked> ordinaryBooking(const QJsonObject &detail, const QString &roomId,
                                                 const QString &planId);
    // A room of a priced agreement detail; the first one when the guid names none.
    static std::optional<Booked> agreementBooking(const QJsonObject &detail, const QString &roomGuid);

    // The stay a detail file's pattern names, for a search that gave none.
    static Stay patternStay(const QJsonObject &pattern);

    // "119.5" rather than "119.50"; whole amounts without a point.
    static QString amount(double value);
    // "周五" for a Friday.
    static QString weekday(const QDate &day);
};
