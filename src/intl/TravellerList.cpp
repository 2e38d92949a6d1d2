/*
 * Builds and merges the dictionaries that stand for travellers on the form. applicantOf makes one
 * from the signed-in user's record and first document, while mergeLookUp reconciles the current
 * list with the result of a look-up. Both depend on "IP_UID", the key by which a returned employee
 * is recognised as already listed.
 */
#include "TravellerList.h"

namespace intl {

// The returned order leads. With 1, 2 and a hand-typed traveller listed and 2, 3 returned, the
// result is the listed 2, the returned 3, then the hand-typed one; 1 is dropped.
QList<QJsonObject> mergeLookUp(const QList<QJsonObject> &current, const QJsonArray &returned)
{
    QList<QJsonObject> out;
    for (const QJsonValue &value : returned) {
        QJsonObject chosen = value.toObject();
        const QString uid = chosen.value(QStringLiteral("IP_UID")).toString();
        if (!uid.isEmpty()) {
            for (const QJsonObject &listed : current)
                if (listed.value(QStringLiteral("IP_UID")).toString() == uid) {
                    chosen = listed;
                    break;
                }
        }
        out.append(chosen);
    }
    // The test is for the key itself, not for its text, so a hand-made dictionary must leave
    // "IP_UID" out altogether to be kept here.
    for (const QJsonObject &listed : current)
        if (!listed.contains(QStringLiteral("IP_UID")))
            out.append(listed);
    return out;
}

QJsonObject applicantOf(const SignedInUser &signedIn)
{
    const CurrentUserinformationModel &user = signedIn.user;
    const Sys_User_NOModel document = signedIn.firstDocument.value_or(Sys_User_NOModel{});
    // Type and number are filled in only from a passport; for another document both stay empty,
    // though its name, validity and user id are still used.
    const bool passport = document.USERNO_TYPE == QStringLiteral("护照");
    const QString none("");
    const auto text = [](const QString &value) { return value.isNull() ? QString("") : value; };
    return {
        {QStringLiteral("user_ORG"), text(signedIn.orgName)},
        {QStringLiteral("user_ORGID"), text(signedIn.orgId)},
        {QStringLiteral("IP_PENAME"), text(document.USERNO_NAME)},
        {QStringLiteral("IP_COUNTRY"), text(user.UC_COUNTRY)},
        {QStringLiteral("IP_PECLASS"), passport ? document.USERNO_TYPE : none},
        {QStringLiteral("IP_PENO"), passport ? text(document.USERNO_NO) : none},
        {QStringLiteral("IP_UID"), text(document.USER_ID)},
        {QStringLiteral("IP_SEX"), text(user.USER_SEX)},
        {QStringLiteral("UC_BIRTHDAY"), text(user.UC_BIRTHDAY.left(10))},
        {QStringLiteral("IP_USEDAY"), text(document.USERNO_HASTIME.left(10))},
        {QStringLiteral("IP_GUID"), none},
        {QStringLiteral("IP_ID"), none},
        {QStringLiteral("IP_PID"), none},
        {QStringLiteral("user_Phone"), text(user.USER_PHONE)},
        {QStringLiteral("user_NO"), text(user.USER_NO)},
        {QStringLiteral("user_email"), text(user.USER_EMAIL)},
        {QStringLiteral("user_content"), text(user.UC_CONTENT)},
        {QStringLiteral("user_tel"), none},
        {QStringLiteral("user_YB"), none},
        {QStringLiteral("user_TX"), none},
        {QStringLiteral("user_other"), none},
    };
}

} // namespace intl
