#pragma once

#include "FlightOrderList.h"
#include "Hotel_OrderListModel.h"
#include "Train_OrderListModel.h"

#include "net/ReplyReading.h"

#include <QJsonObject>
#include <QList>

// The kinds of order the orders tab lists, numbered as its segments are for
// the customers that book hotels (the others have no hotel segment).
enum class OrderKind { Flights = 0, Hotels = 1, Trains = 2 };

// What the orders tab shows, without widgets: the kind, the records of the
// list, its paging and its filter. Every reset starts a new generation;
// replies to requests of an older one are set aside.
class OrdersTabList
{
public:
    OrderKind kind() const { return m_kind; }
    // The shown list's own filter; a load-more keeps it.
    bool isFiltered() const { return m_filtered; }
    const QJsonObject &filter() const { return m_filter; }

    // Starts a new, empty list of the kind, with a filter or without.
    void reset(OrderKind kind, bool filtered, const QJsonObject &filter = {});
    int generation() const { return m_generation; }

    // Advances to the next page and gives its Params.
    QJsonObject nextPageParams();
    // The Params of an unfiltered page of the kind.
    static QJsonObject unfilteredParams(OrderKind kind, int page);

    enum class Taken { Page, Complete, Failed };
    // Takes the page read from a reply of this generation. A failure keeps
    // everything and steps the page back, so that the next load-more asks it again.
    Taken take(const net::Result<QJsonObject> &page);

    int orderPage() const { return m_orderPage; }
    int total() const { return m_total; }
    bool noDate() const { return m_noDate; }

    int count() const;
    bool isEmpty() const { return count() == 0; }
    int rowHeight(int index) const;
    const orderModel *flightAt(int index) const { return m_kind == OrderKind::Flights ? m_flights.at(index) : nullptr; }
    const Hotel_OrderListModel *hotelAt(int index) const;
    const Train_OrderListModel *trainAt(int index) const;

private:
    OrderKind m_kind = OrderKind::Flights;
    bool m_filtered = false;
    QJsonObject m_filter;
    int m_generation = 0;
    int m_orderPage = 0;
    int m_total = 0;
    bool m_noDate = false;
    FlightOrderList m_flights{true};
    QList<Hotel_OrderListModel> m_hotels;
    QList<Train_OrderListModel> m_trains;
};
