/*
 * Stores orders in two groups and presents them as one run of indexes, the kept ones first. Beside
 * the rows it counts the reply elements that came in, which is what paging measures against the
 * service's total.
 */
#include "FlightOrderList.h"

#include "OrderRules.h"

void FlightOrderList::clear(bool cancelledLast)
{
    m_kept.clear();
    m_cancelled.clear();
    m_received = 0;
    m_cancelledLast = cancelledLast;
}

bool FlightOrderList::takePage(const QJsonArray &elements, int total)
{
    // Tested only before the page is added: with 20 received of 23, a page of 10 is still taken
    // whole.
    if (m_received >= total)
        return false;
    append(elements, false);
    return true;
}

void FlightOrderList::appendNew(const QJsonArray &elements)
{
    append(elements, true);
}

void FlightOrderList::append(const QJsonArray &elements, bool onlyNew)
{
    for (const QJsonValue &element : elements) {
        // Counted before the two skips below; otherwise a duplicate or malformed element would
        // keep the count under the total for good.
        ++m_received;
        if (!element.isObject())
            continue;
        orderModel order = orderModel::from(element.toObject());
        if (onlyNew && contains(order.ORDER_ID))
            continue;
        if (m_cancelledLast && order.ORDER_STATES.contains(QStringLiteral("已取消")))
            m_cancelled.append(std::move(order));
        else
            m_kept.append(std::move(order));
    }
}

// The pointer leads into the list's own storage, so it must not be kept across an append or a
// clear.
const orderModel *FlightOrderList::at(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < m_kept.size())
        return &m_kept[index];
    // With 3 kept orders, index 4 becomes 1, the second cancelled one.
    index -= int(m_kept.size());
    return index < m_cancelled.size() ? &m_cancelled[index] : nullptr;
}

int FlightOrderList::rowHeight(int index) const
{
    const orderModel *order = at(index);
    return order ? orders::flightOrderRowHeight(*order) : 0;
}

bool FlightOrderList::contains(const QString &orderId) const
{
    const auto same = [&orderId](const orderModel &o) { return o.ORDER_ID == orderId; };
    return std::any_of(m_kept.begin(), m_kept.end(), same) || std::any_of(m_cancelled.begin(), m_cancelled.end(), same);
}
