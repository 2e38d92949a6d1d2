#pragma once

#include "orderModel.h"

#include <QJsonArray>
#include <QList>

// The flight orders of one list, each reply element mapped once as it
// arrives. With cancelledLast, orders whose state contains "已取消" are
// kept apart and shown after all others, both groups in arrival order.
class FlightOrderList
{
public:
    explicit FlightOrderList(bool cancelledLast = false)
        : m_cancelledLast(cancelledLast)
    {
    }

    void clear(bool cancelledLast);
    bool cancelledLast() const { return m_cancelledLast; }

    // Takes a page while fewer elements than the total have arrived;
    // false when the page was dropped (the list already holds the total).
    bool takePage(const QJsonArray &elements, int total);
    // Adds the orders not held yet (by ORDER_ID), in their order.
    void appendNew(const QJsonArray &elements);

    // Reply elements received so far.
    int received() const { return m_received; }
    int count() const { return int(m_kept.size() + m_cancelled.size()); }
    bool isEmpty() const { return count() == 0; }
    // Null for a row no longer held.
    const orderModel *at(int index) const;
    // 0 for a row no longer held.
    int rowHeight(int index) const;
    bool contains(const QString &orderId) const;

private:
    void append(const QJsonArray &elements, bool onlyNew);

    QList<orderModel> m_kept;
    QList<orderModel> m_cancelled;
    int m_received = 0;
    bool m_cancelledLast = false;
};
