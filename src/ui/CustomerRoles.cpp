/*
 * Looks a customer number up in the setting's entries, splitting the text afresh on each call. The
 * role test and the title group both rest on that one lookup, so an unknown number simply has no
 * roles.
 */
#include "CustomerRoles.h"

#include "platform/Settings.h"

QStringList CustomerRoles::rolesOf(const QString &customerNumber)
{
    const QString number = customerNumber.trimmed();
    if (number.isEmpty())
        return {};
    const QStringList entries = platform::Settings::value(QStringLiteral("specialCustomers")).split(u';');
    for (const QString &entry : entries) {
        const qsizetype equals = entry.indexOf(u'=');
        // An entry without "=" or with nothing before it is skipped. The first match wins.
        if (equals > 0 && entry.left(equals).trimmed() == number) {
            QStringList roles = entry.mid(equals + 1).split(u',', Qt::SkipEmptyParts);
            for (QString &role : roles)
                role = role.trimmed();
            return roles;
        }
    }
    return {};
}

bool CustomerRoles::has(const QString &customerNumber, const QString &role)
{
    return rolesOf(customerNumber).contains(role);
}

int CustomerRoles::titleGroupOf(const QString &customerNumber)
{
    const QStringList roles = rolesOf(customerNumber);
    // The lowest group wins: "title3,title1" gives 1.
    for (int group = 1; group <= 3; ++group) {
        if (roles.contains(QStringLiteral("title%1").arg(group)))
            return group;
    }
    return 0;
}
