#pragma once

#include <QString>
#include <QStringList>

// The build's table of special customer numbers, as the "specialCustomers"
// setting gives it: "0061=hotel,title1;63099=title1;…". Roles: "hotel"
// (the hotel search is offered), "title1" to "title3" (the home title of
// that title group) and "notitle" (no home title).
class CustomerRoles
{
public:
    static QStringList rolesOf(const QString &customerNumber);
    static bool has(const QString &customerNumber, const QString &role);
    // 1 to 3, or 0 when the number belongs to no title group.
    static int titleGroupOf(const QString &customerNumber);
};
