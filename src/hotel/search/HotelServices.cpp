/*
 * Answers lookups between a hotel facility's code, name and icon from one constant table, which
 * the lookups and the list of names all read through all().
 */
#include "HotelServices.h"

namespace hotel {

const QList<HotelService> &HotelServices::all()
{
    // The order of the rows matters: nameOf() and iconOf() use code - 1 as the position, so the
    // codes must run from 1 without a gap and a new row belongs at the end with the next code.
    static const QList<HotelService> table{
        {1, QStringLiteral("免费wifi"), QStringLiteral("icon_wifi_free")},
        {2, QStringLiteral("收费wifi"), QStringLiteral("icon_wifi_charge")},
        {3, QStringLiteral("免费宽带"), QStringLiteral("icon_broadband_free")},
        {4, QStringLiteral("收费宽带"), QStringLiteral("icon_broadband_charge")},
        {5, QStringLiteral("免费停车场"), QStringLiteral("icon_park_free")},
        {6, QStringLiteral("收费停车场"), QStringLiteral("icon_park_charge")},
        {7, QStringLiteral("免费接机服务"), QStringLiteral("ico_plane_free")},
        {8, QStringLiteral("收费接机服务"), QStringLiteral("ico_plane_charge")},
        {9, QStringLiteral("室内游泳池"), QStringLiteral("icon_swim_inside")},
        {10, QStringLiteral("室外游泳池"), QStringLiteral("icon_swim_outside")},
        {11, QStringLiteral("健身房"), QStringLiteral("icon_exercise")},
        {12, QStringLiteral("商务中心"), QStringLiteral("icon_businesscenter")},
        {13, QStringLiteral("会议室"), QStringLiteral("icon_conferenceroom")},
        {14, QStringLiteral("酒店餐厅"), QStringLiteral("icon_dinner")},
    };
    return table;
}

QStringList HotelServices::names()
{
    QStringList out;
    for (const HotelService &service : all())
        out << service.name;
    return out;
}

int HotelServices::codeOf(const QString &name)
{
    for (const HotelService &service : all())
        if (service.name == name)
            return service.code;
    return 0;
}

QString HotelServices::nameOf(int code)
{
    // Code 3 reads position 2, 免费宽带. Codes 0 and 15 fall outside the table and give an empty
    // string, so the 0 that codeOf() returns for an unknown name can be passed in here.
    return code >= 1 && code <= all().size() ? all().at(code - 1).name : QString();
}

QString HotelServices::iconOf(int code)
{
    return code >= 1 && code <= all().size() ? all().at(code - 1).icon : QString();
}

} // namespace hotel
