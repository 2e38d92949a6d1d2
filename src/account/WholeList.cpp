/*
 * Loads and saves a user's list as one whole, with the request names and keys taken from a
 * WholeListKind. A load has to succeed before a save is let through, and forget takes that
 * permission back. Failures reach the caller as a text, and an empty text means success.
 */
#include "WholeList.h"

#include "AccountRequests.h"

#include "net/DataBase.h"

namespace account {

const WholeListKind &WholeListKind::certificates()
{
    static const WholeListKind kind{QStringLiteral("Get_Sys_User_NO_List"), QStringLiteral("Save_Sys_User_NO"),
                                    QStringLiteral("Sys_User_NO"), QStringLiteral("USER_ID")};
    return kind;
}

const WholeListKind &WholeListKind::mileageCards()
{
    static const WholeListKind kind{QStringLiteral("Get_Sys_User_Mileage_List"),
                                    QStringLiteral("Save_Sys_User_Mileage"), QStringLiteral("Sys_User_Mileage"),
                                    QStringLiteral("UM_USERID")};
    return kind;
}

const QString WholeListCore::NotLoaded = QStringLiteral("保存异常!");

WholeListCore::WholeListCore(const WholeListKind &kind, QObject *context)
    : m_kind(kind)
    , m_context(context)
{
}

void WholeListCore::forget()
{
    // The new number makes a load still under way stale. One sent under 0 finds 1 on its reply and
    // returns without filling records or calling done.
    ++m_generation;
    m_loaded = false;
    m_loading = false;
    clearRecords();
}

void WholeListCore::request(std::function<void(const QJsonArray &)> fill, Done done)
{
    m_loading = true;
    const int generation = m_generation;
    post(m_kind.loadName, {}, m_context, [this, generation, fill, done](const Reply &dic) {
        if (generation != m_generation)
            return;
        m_loading = false;
        const QString failure = failureOf(dic, QStringLiteral("网络异常"));
        if (failure.isEmpty()) {
            clearRecords();
            fill(dic->value(QLatin1String("RET")).toObject().value(m_kind.listKey).toArray());
            m_loaded = true;
        }
        if (done)
            done(failure);
    });
}

void WholeListCore::send(const QJsonArray &elements, const QString &fallback, std::function<void()> commit,
                         Done done)
{
    if (m_saving)
        return; // one save at a time; the one under way answers
    // The request carries the complete list, and without a load behind it that list could lack
    // records the service already keeps.
    if (!m_loaded) {
        if (done)
            done(NotLoaded);
        return;
    }
    const QString userId = DataBase().senderWithOpenRight_ID().value_or(QString());
    QJsonArray list;
    for (const QJsonValue &element : elements) {
        // Each element is copied and stamped with the session's user, replacing a user value it
        // may already carry.
        QJsonObject withUser = element.toObject();
        withUser.insert(m_kind.userKey, userId);
        list.append(withUser);
    }
    m_saving = true;
    post(m_kind.saveName, {{m_kind.listKey, list}}, m_context, [this, fallback, commit, done](const Reply &dic) {
        // Cleared before the callbacks, so that done can start the next save.
        m_saving = false;
        const QString failure = failureOf(dic, fallback);
        if (failure.isEmpty() && commit)
            commit();
        if (done)
            done(failure);
    });
}

} // namespace account
