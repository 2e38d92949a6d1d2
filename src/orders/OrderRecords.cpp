/*
 * Builds order records from JSON: fields().record fills the members, then from() adds the segments
 * or restores an empty text.
 */
#include "ApprovalModel.h"
#include "Train_OrderListModel.h"
#include "orderModel.h"

namespace {

// Without the key there are no segments; an empty text is one empty segment.
QStringList segmentsOf(const QJsonObject &element, const QString &sail)
{
    // The raw element is tested because sail cannot tell a missing key from an empty text. "a|b"
    // gives two segments.
    const QJsonValue value = element.value(QStringLiteral("ORDER_SAIL"));
    if (value.isUndefined() || value.isNull())
        return {};
    return sail.split(u'|');
}

} // namespace

orderModel orderModel::from(const QJsonObject &element)
{
    orderModel order = fields().record(element);
    order.pathModelArr = segmentsOf(element, order.ORDER_SAIL);
    return order;
}

ApprovalModel ApprovalModel::from(const QJsonObject &element)
{
    ApprovalModel order = fields().record(element);
    order.approModelArr = segmentsOf(element, order.ORDER_SAIL);
    return order;
}

Train_OrderListModel Train_OrderListModel::from(const QJsonObject &element)
{
    Train_OrderListModel order = fields().record(element);
    // trainStateText tells null from empty, so an empty text that was sent must not stay null.
    if (order.Train_Passenger_States.isNull() && element.value(QStringLiteral("Train_Passenger_States")).isString())
        order.Train_Passenger_States = QStringLiteral("");
    return order;
}
