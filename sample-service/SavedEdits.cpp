#include "SavedEdits.h"

#include <QJsonArray>

namespace {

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
    for (const SavedList &list : kLists) {
        if (funName == QLatin1String(list.save) && params.value(QLatin1String(list.key)).isArray())
            m_lists.insert(QLatin1String(list.key), params.value(QLatin1String(list.key)));
    }
    if (funName == QLatin1String("Save_Sys_User")) {
        const QJsonObject fields = params.value("Sys_User").toObject();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (it.key() != QLatin1String("USER_UID"))
                m_userFields.insert(it.key(), it.value());
    }
}

QJsonObject SavedEdits::apply(const QString &endpoint, const QString &funName, QJsonObject reply) const
{
    if (endpoint != QLatin1String("App") || reply.value("FAG").toString() != QLatin1String("1"))
        return reply;
    QJsonObject ret = reply.value("RET").toObject();
    const bool isUser = funName == QLatin1String("Get_User");
    for (const SavedList &list : kLists) {
        const auto saved = m_lists.constFind(QLatin1String(list.key));
        if (saved != m_lists.constEnd() && (isUser || funName == QLatin1String(list.read)))
            ret.insert(QLatin1String(list.key), *saved);
    }
    if (isUser && !m_userFields.isEmpty()) {
        QJsonObject user = ret.value("Sys_User").toObject();
        for (auto it = m_userFields.begin(); it != m_userFields.end(); ++it)
            user.insert(it.key(), it.value());
        ret.insert("Sys_User", user);
    }
    reply.insert("RET", ret);
    return reply;
}
