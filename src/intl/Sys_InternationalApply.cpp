/*
 * Turns an application record into the JSON object the form sends. A table pairs each key with the
 * member that holds its text, and one loop copies the members out through it, so the table alone
 * decides which keys are sent, whatever was filled in.
 */
#include "Sys_InternationalApply.h"

#include <utility>

QJsonObject Sys_InternationalApply::requestDictionary() const
{
    // Every key goes out, the ones the service fills in itself as empty texts.
    using Apply = Sys_InternationalApply;
    // The pointers name members of the type, not of one record, so a single static table serves
    // every call. A field added to the struct is sent only once it has a row here;
    // passengerModel_Arr has none.
    static const std::pair<const char *, QString Apply::*> keys[] = {
        {"IA_GUIDID", &Apply::IA_GUIDID},
        {"IA_ID", &Apply::IA_ID},
        {"IA_AIRTYPE", &Apply::IA_AIRTYPE},
        {"IA_SCITYCODE", &Apply::IA_SCITYCODE},
        {"IA_SCITYNAME", &Apply::IA_SCITYNAME},
        {"IA_ECITYCODE", &Apply::IA_ECITYCODE},
        {"IA_ECITYNAME", &Apply::IA_ECITYNAME},
        {"IA_SDATE", &Apply::IA_SDATE},
        {"IA_EDATE", &Apply::IA_EDATE},
        {"IA_CONTENT", &Apply::IA_CONTENT},
        {"IA_LINKNAME", &Apply::IA_LINKNAME},
        {"IA_LINKPHONE", &Apply::IA_LINKPHONE},
        {"IA_LINKTEL", &Apply::IA_LINKTEL},
        {"IA_LINKEMAIL", &Apply::IA_LINKEMAIL},
        {"IA_LINKYJ", &Apply::IA_LINKYJ},
        {"IA_LINKAD", &Apply::IA_LINKAD},
        {"IA_LINKCONTENT", &Apply::IA_LINKCONTENT},
        {"IA_S_ID", &Apply::IA_S_ID},
        {"IA_E_ID", &Apply::IA_E_ID},
        {"IA_OPSTIME", &Apply::IA_OPSTIME},
        {"IA_STATES", &Apply::IA_STATES},
        {"IA_OPSUSER", &Apply::IA_OPSUSER},
        {"IA_TYPE", &Apply::IA_TYPE},
        {"IA_ENDOPSTIME", &Apply::IA_ENDOPSTIME},
        {"IA_ENDUSER", &Apply::IA_ENDUSER},
        {"IA_COUNT", &Apply::IA_COUNT},
        {"IA_SEATE", &Apply::IA_SEATE},
        {"IA_ENDTIME", &Apply::IA_ENDTIME},
    };
    QJsonObject out;
    // A null member is sent as an empty text: a record whose IA_EDATE was never set still sends
    // "IA_EDATE" as "".
    for (const auto &[key, member] : keys)
        out.insert(QLatin1StringView(key), (this->*member).isNull() ? QString("") : this->*member);
    return out;
}
