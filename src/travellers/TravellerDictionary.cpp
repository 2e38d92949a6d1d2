/*
 * Turns a picked person's record into a flat JSON object of texts that has every key in the list.
 * travellerDictionary copies the values the record holds, then withTravellerDefaults fills the
 * rest, so a reader finds each key present.
 */
#include "TravellerDictionary.h"

#include "PackedTexts.h"

namespace travellers {

const QStringList &travellerDictionaryKeys()
{
    static const QStringList keys{
        "otherName",     "orgName",        "userType",      "userNo",         "userName",         "USER_PHONE",
        "userID",        "email",          "orgID",         "orgCenterID",    "costName",         "userGO",
        "userTO",        "CenterName",     "PE_PROJECTNO",  "PE_UATP_CARDNO", "PE_UATP_CARDTIME", "PE_AREA",
        "PE_TRAVEL_NO",  "PE_DBI",         "PE_CHECKUSER",  "HP_USER_NO",     "HP_USER_SEX",      "HP_USER_COUNTRY",
        "HP_USER_GRADE", "PE_SAFETYCOUNT", "PE_SAFETYPRICE"};
    return keys;
}

// Works on its own copy and returns it; keys already present keep their value, even an empty one.
QJsonObject withTravellerDefaults(QJsonObject dictionary)
{
    static const QStringList zeros{"userGO", "userTO", "PE_SAFETYCOUNT", "PE_SAFETYPRICE"};
    for (const QString &key : travellerDictionaryKeys())
        if (!dictionary.contains(key))
            dictionary.insert(key, zeros.contains(key) ? QStringLiteral("0") : QStringLiteral(""));
    return dictionary;
}

QJsonObject travellerDictionary(const AP_User_NameModel &record)
{
    QJsonObject dictionary;
    // A null value leaves its key out, and the default "" is filled in at the end.
    auto put = [&dictionary](const char *key, const QString &value) {
        if (!value.isNull())
            dictionary.insert(QLatin1String(key), value);
    };
    put("otherName", record.USER_NAME);
    put("orgName", record.USER_ORGNAME);
    const QStringList fields = firstDocumentFields(record.Sys_User_NO);
    // The three document keys are set together or not at all: "7,N,护照,E1|8,M" gives "护照", "E1" and
    // "N", while fewer than four fields leave them to the defaults.
    if (fields.size() >= 4) {
        put("userType", fields.at(2));
        put("userNo", fields.at(3));
        put("userName", fields.at(1));
    }
    put("USER_PHONE", record.USER_PHONE);
    put("userID", record.USER_UID);
    put("email", record.USER_EMAIL);
    put("orgID", record.USER_ORGID);
    put("orgCenterID", record.USER_CONSTCENTERID);
    put("costName", record.USER_CONSTCENTERNAME);
    dictionary.insert("userGO", "0");
    dictionary.insert("userTO", "0");
    return withTravellerDefaults(dictionary);
}

} // namespace travellers
