#pragma once

#include <QString>

// One seat kind of the chosen train, read from a row of the fill-in reply's packed "EART_DATA".
struct MoreTicket_Model
{
    QString seatString;        // seat name
    QString amountString;      // ticket price
    QString formalitiesString; // service fee of one ticket
    QString moreTickString;    // tickets left
    QString train_numString;   // seat-type code

    bool operator==(const MoreTicket_Model &) const = default;
};
