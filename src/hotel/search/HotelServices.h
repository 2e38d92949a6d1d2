#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The hotel facilities by service code 1–14: the same codes in the filter
// request ("Service"), in a hotel's "HO_SS1" and in the list row's icons.
namespace hotel {

struct HotelService
{
    int code = 0;
    QString name; // as the filter page lists it
    QString icon; // the list row's icon
};

class HotelServices
{
public:
    static const QList<HotelService> &all();
    // The names in code order.
    static QStringList names();
    // 0 for a name not in the table.
    static int codeOf(const QString &name);
    // Empty for a code not in the table.
    static QString nameOf(int code);
    static QString iconOf(int code);
};

} // namespace hotel
