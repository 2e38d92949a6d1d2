/*
 * Keeps the edits of a run in memory and lays them over later replies. remember() files a request
 * as a whole list, as single user fields or as a traveller edit; apply() takes a reply made from
 * the samples and overwrites parts of its RET. Both act on the "App" endpoint alone. Traveller
 * edits go on before the account pages' lists, so the order inside apply() decides which documents
 * are seen. The employee list is filled while reading, not while saving: the frequent list is
 * built from it and stays empty until the employees have been asked for once.
 */
#include "SavedEdits.h"

#include <QJsonArray>

namespace {

// Ties a save operation to the read that returns its list. remember() and apply() both loop over
// kLists, so a new row there is enough to carry another kind of list.
struct SavedList
{
    const char *save;
    const char *read;
    const char *key; // the list's key in the save's Params and in the read's RET
};

constexpr SavedList kLists[] = {
    {"Save_Sys_User_NO", "Get_Sys_User_NO_List", "Sys_User_NO"},
    {"Save_Sys_User_Mileage", "Get_Sys_User_Mileage_List", "Sys_User_Mileage"},
};

} // namespace

void SavedEdits::remember(const QString &endpoint, const QString &funName, const QJsonObject &envelope)
{
    if (endpoint != QLatin1String("App"))
        return;
    const QJsonObject params = envelope.value("Params").toObject();
    rememberTraveller(funName, params);
    for (const SavedList &list : kLists) {
        // A save without an array under the key leaves the earlier list in place, while an empty
        // array is kept and makes later reads show an empty list.
        if (funName == QLatin1String(list.save) && params.value(QLatin1String(list.key)).isArray())
            m_lists.insert(QLatin1String(list.key), params.value(QLatin1String(list.key)));
    }
    if (funName == QLatin1String("Save_Sys_User")) {
        const QJsonObject fields = params.value("Sys_User").toObject();
        // Fields merge one by one: saving a name and later a phone keeps both. USER_UID is left
        // out so that a save can't change which user "Get_User" reports.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (it.key() != QLatin1String("USER_UID"))
                m_userFields.insert(it.key(), it.value());
    }
}

QJsonObject SavedEdits::apply(const QString &endpoint, const QString &funName, QJsonObject reply,
                              const QJsonObject &envelope) const
{
    // FAG must be the text "1"; a failed reply goes back without any edits on it.
    if (endpoint != QLatin1String("App") || reply.value("FAG").toString() != QLatin1String("1"))
        return reply;
    reply = applyTraveller(funName, reply, envelope);
    QJsonObject ret = reply.value("RET").toObject();
    const bool isUser = funName == QLatin1String("Get_User");
    // The signed-in user's own data as a traveller: the lists the account pages saved.
    const QString traveller = envelope.value("Params").toObject().value("DATA").toString();
    // Documents saved for this very uid through the traveller pages win: applyTraveller() has
    // already put them in, and the account list would overwrite them here.
    const bool isOwnData = funName == QLatin1String("Get_User_Data") && !traveller.isEmpty()
        && traveller == envelope.value("Right_ID").toString() && !m_travellerDocuments.contains(traveller);
    for (const SavedList &list : kLists) {
        const auto saved = m_lists.constFind(QLatin1String(list.key));
        if (saved != m_lists.constEnd() && (isUser || isOwnData || funName == QLatin1String(list.read)))
            ret.insert(QLatin1String(list.key), *saved);
    }
    if (isUser && !m_userFields.isEmpty()) {
        // Fields that were not saved keep the values of the sample user.
        QJsonObject user = ret.value("Sys_User").toObject();
        for (auto it = m_userFields.begin(); it != m_userFields.end(); ++it)
            user.insert(it.key(), it.value());
        ret.insert("Sys_User", user);
    }
    // ret is a copy, so the edits reach the caller only through this insert.
    reply.insert("RET", ret);
    return reply;
}

namespace {

// One document as the passenger lists pack it: ",name,type,number,expiry".
QString packed(const QJsonArray &documents)
{
    QStringList texts;
    for (const QJsonValue &value : documents) {
        const QJsonObject d = value.toObject();
        // An empty NO_ID still holds its place, which is where the leading comma comes from.
        // left(10) cuts the time off an expiry, keeping just yyyy-MM-dd.
        texts.append(QStringList{d.value("NO_ID").toString(), d.value("USERNO_NAME").toString(),
                                 d.value("USERNO_TYPE").toString(), d.value("USERNO_NO").toString(),
                                 d.value("USERNO_HASTIME").toString().left(10)}
                         .join(u','));
    }
    return texts.join(u'|');
}

} // namespace

void SavedEdits::rememberTraveller(const QString &funName, const QJsonObject &params)
{
    if (funName == QLatin1String("Add_TempUser")) {
        const QJsonObject user = params.value("Sys_User").toObject();
        QJsonObject document = params.value("Sys_User_NO").toObject();
        // Deleted passengers stay in m_tempAdded, so its size only grows and a number is not given
        // twice: TMP-RUN-1, then TMP-RUN-2, even if the first was deleted between.
        const QString uid = QStringLiteral("TMP-RUN-%1").arg(m_tempAdded.size() + 1);
        document.insert("USER_ID", uid);
        // The subtype "3" is what temporaryPassengers() tests before it applies deletions and
        // changes; without it an added passenger could be neither removed nor edited.
        QJsonObject passenger{{"USER_UID", uid}, {"USER_SUBTYPE", "3"}, {"USER_ORGNAME", "临时旅客"}};
        for (const char *key : {"USER_NAME", "USER_PHONE", "USER_EMAIL", "USER_RELATION", "USER_ORIGIN"})
            passenger.insert(QLatin1String(key), user.value(QLatin1String(key)));
        m_tempAdded.append(passenger);
        m_travellerDocuments.insert(uid, QJsonArray{document});
    } else if (funName == QLatin1String("Delete_TempUser")) {
        // Only noted here and applied when the list is read, so it works for passengers from the
        // file and for added ones alike.
        m_tempDeleted.append(params.value("TempUsers").toString().split(u',', Qt::SkipEmptyParts));
    } else if (funName == QLatin1String("Update_TempUser")) {
        for (const QJsonValue &value : params.value("Sys_User_List").toArray()) {
            const QJsonObject change = value.toObject();
            // operator[] makes an empty entry at the first change; later changes of the same
            // passenger merge into it.
            QJsonObject &kept = m_tempChanged[change.value("USER_UID").toString()];
            for (auto it = change.begin(); it != change.end(); ++it)
                kept.insert(it.key(), it.value());
        }
    } else if (funName == QLatin1String("Choose_AddOrSubtract_OrgLinkMan")) {
        // An empty text gives a list that is set but empty, so the frequent page then shows nobody
        // instead of the sample's people.
        m_frequentUids = params.value("linkMan_uids").toString().split(u',', Qt::SkipEmptyParts);
    } else if (funName == QLatin1String("Save_Sys_User_NO_UserID")) {
        m_travellerDocuments.insert(params.value("UserID").toString(), params.value("Sys_User_NO").toArray());
    }
}

// Rows of the file come first, then those added in the run, each with its deletion, changes and
// documents applied.
QJsonArray SavedEdits::temporaryPassengers(const QJsonArray &fromFile) const
{
    QJsonArray list;
    QJsonArray all = fromFile;
    for (const QJsonValue &added : m_tempAdded)
        all.append(added);
    for (const QJsonValue &value : all) {
        QJsonObject passenger = value.toObject();
        const QString uid = passenger.value("USER_UID").toString();
        if (passenger.value("USER_SUBTYPE").toString() == QLatin1String("3")) {
            if (m_tempDeleted.contains(uid))
                continue;
            const QJsonObject change = m_tempChanged.value(uid);
            for (auto it = change.begin(); it != change.end(); ++it)
                passenger.insert(it.key(), it.value());
        }
        // Outside the subtype test on purpose of reach: documents saved for any listed person
        // show, here as packed text and not as an array.
        if (m_travellerDocuments.contains(uid))
            passenger.insert("Sys_User_NO", packed(m_travellerDocuments.value(uid)));
        list.append(passenger);
    }
    return list;
}

QJsonObject SavedEdits::applyTraveller(const QString &funName, QJsonObject reply, const QJsonObject &envelope) const
{
    QJsonObject ret = reply.value("RET").toObject();
    const QJsonObject params = envelope.value("Params").toObject();
    if (funName == QLatin1String("Get_Org_User_Data")) {
        // The company's employees, narrowed by part of a name or of its pinyin (full or initials).
        const QJsonObject readings = reply.take("Search").toObject();
        const QJsonArray everyone = ret.value("Sys_Link_User_Data").toArray();
        // Kept before the search narrows it, so that the frequent list also finds employees the
        // search text left out.
        m_employees = everyone;
        const QString text = params.value("DATA").toString().trimmed().toLower();
        QJsonArray found;
        for (const QJsonValue &value : everyone) {
            const QJsonObject employee = value.toObject();
            if (text.isEmpty() || employee.value("USER_NAME").toString().contains(text)
                || readings.value(employee.value("USER_UID").toString()).toString().contains(text))
                found.append(employee);
        }
        ret.insert("Sys_Link_User_Data", found);
    } else if (funName == QLatin1String("Get_Temp_Passenger_Data")
               || (funName == QLatin1String("Get_Passenger_Data") && envelope.contains("Version"))) {
        ret.insert("Sys_Link_User_Data", temporaryPassengers(ret.value("Sys_Link_User_Data").toArray()));
    } else if (funName == QLatin1String("Get_Org_Passenger_Data") && m_frequentUids) {
        // The outer loop runs over the chosen uids, so rows come in the order they were sent; a
        // uid with no matching employee gives no row.
        QJsonArray list;
        for (const QString &uid : *m_frequentUids)
            for (const QJsonValue &value : m_employees)
                if (value.toObject().value("USER_UID").toString() == uid)
                    list.append(value);
        ret.insert("Sys_Link_User_Data", list);
    } else if (funName == QLatin1String("Get_Sys_User_NO_List_By_UserID")
               || funName == QLatin1String("Get_User_Data")) {
        // The documents saved for a traveller, on the documents page and in the traveller's editor alike.
        const QString uid = params.value(funName == QLatin1String("Get_User_Data") ? "DATA" : "UserID").toString();
        if (m_travellerDocuments.contains(uid))
            ret.insert("Sys_User_NO", m_travellerDocuments.value(uid));
    } else {
        return reply;
    }
    reply.insert("RET", ret);
    return reply;
}
