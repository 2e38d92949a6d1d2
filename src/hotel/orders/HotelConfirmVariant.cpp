/*
 * Holds the settings of both pages as two shared constants and formats breakdown amounts by them.
 */
#include "HotelConfirmVariant.h"

#include "ui/TextNumbers.h"

namespace hotel {

const ConfirmVariant &ConfirmVariant::ordinary()
{
    // The values are positional, in the header's field order; a field moved there must move in
    // both lists.
    static const ConfirmVariant variant{
        false, QStringLiteral("Get_Cache_Data"), QStringLiteral("Create_Order_Data"), false, 2, false, false};
    return variant;
}

const ConfirmVariant &ConfirmVariant::agreementHotel()
{
    static const ConfirmVariant variant{
        true, QStringLiteral("Get_Cache_Data_Sign"), QStringLiteral("Create_Order_Data_Sign"), true, 1, true, true};
    return variant;
}

QString ConfirmVariant::breakdownAmount(const QString &amount) const
{
    // "320" gives "¥ 320" here and "¥ 320.0" below.
    if (wholeAmounts)
        return QStringLiteral("¥ %1").arg(ui::integerValue(amount));
    return QStringLiteral("¥ %1").arg(ui::decimalValue(amount), 0, 'f', 1);
}

} // namespace hotel
