/*
 * Configures the shared record list for mileage cards with its texts, captions, icons and stored
 * list. The captions keep the order of the model's fields, airline before number.
 */
#include "CardViewController.h"

#include "UserLists.h"

CardViewController::CardViewController(QObject *parent)
    : RecordListViewController(Look{QStringLiteral("里程卡"),
                                    QStringLiteral("  新增里程卡"),
                                    QStringLiteral("您还没有里程卡,请添加里程卡"),
                                    {{QStringLiteral("航空公司"), QStringLiteral("ico_airline")},
                                     {QStringLiteral("里程卡号"), QStringLiteral("ico_card")}},
                                    true},
                               account::mileageCardList(), parent)
{
}
