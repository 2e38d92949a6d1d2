/*
 * Holds one paged list of orders at a time and turns its state into request parameters. A reset
 * empties the records and puts the page at 0, nextPageParams() counts the page up and builds the
 * query, and take() files the reply under the current kind or steps the page back. The counting,
 * height and lookup methods go by that same kind, so a row index only has meaning for the list
 * last reset.
 */
#include "OrdersTabList.h"

#include "OrderDates.h"
#include "OrderRequests.h"
#include "OrderRules.h"

namespace {

const QString PageIndex = QStringLiteral("Page_Index");
const QString PageCountKey = QStringLiteral("Page_Count");

void blank(QJsonObject &params, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        params.insert(QString::fromLatin1(key), QString());
}

QString listKey(OrderKind kind)
{
    switch (kind) {
    case OrderKind::Flights:
        return QStringLiteral("Sys_Order");
    case OrderKind::Hotels:
        return QStringLiteral("Sys_Hotel_Order");
    case OrderKind::Trains:
        break;
    }
    return QStringLiteral("Sys_Train_Order");
}

} // namespace

void OrdersTabList::reset(OrderKind kind, bool filtered, const QJsonObject &filter)
{
    m_kind = kind;
    m_filtered = filtered;
    m_filter = filtered ? filter : QJsonObject();
    ++m_generation;
    // nextPageParams() counts up before it builds, so the first request after a reset asks for
    // page 1.
    m_orderPage = 0;
    m_noDate = false;
    m_flights.clear(!filtered);
    m_hotels.clear();
    m_trains.clear();
}

QJsonObject OrdersTabList::unfilteredParams(OrderKind kind, int page)
{
    QJsonObject params;
    // Hotels get no default period, only an empty IN_DATE; the other two kinds ask from half a
    // year ago to today.
    if (kind != OrderKind::Hotels) {
        params.insert(QStringLiteral("S_DATE"), orders::halfYearAgoText());
        params.insert(QStringLiteral("E_DATE"), orders::todayText());
        blank(params, {"SAIL_S_DATE", "SAIL_E_DATE", "PE_NAME"});
    }
    if (kind == OrderKind::Flights)
        blank(params, {"SAIL_S_CITY", "SAIL_E_CITY", "SAIL_F_NO"});
    if (kind == OrderKind::Trains)
        blank(params, {"S_CITY", "E_CITY", "C_NO"});
    if (kind == OrderKind::Hotels)
        blank(params, {"IN_DATE", "ORDER_ID", "IN_NAME", "CITY_NAME", "HOTEL_NAME"});
    blank(params, {"ORDER_STATES", "ORDER_CHECK_STATES"});
    params.insert(PageIndex, QString::number(page));
    params.insert(PageCountKey, QString::number(orders::PageCount));
    return params;
}

QJsonObject OrdersTabList::nextPageParams()
{
    m_noDate = false;
    ++m_orderPage;
    if (!m_filtered)
        return unfilteredParams(m_kind, m_orderPage);
    // Inserting replaces the paging values of the page before, while the filter's other conditions
    // go out unchanged with every page.
    m_filter.insert(PageIndex, QString::number(m_orderPage));
    m_filter.insert(PageCountKey, QString::number(orders::PageCount));
    return m_filter;
}

OrdersTabList::Taken OrdersTabList::take(const net::Result<QJsonObject> &page)
{
    if (!page.succeeded()) {
        // The page was counted up when it was asked for: if page 3 fails, this returns to 2 and
        // the next call asks for 3 again.
        m_orderPage = qMax(0, m_orderPage - 1);
        return Taken::Failed;
    }
    const QJsonObject &payload = page.data;
    m_total = int(net::integerOf(payload.value(QStringLiteral("Record_Count"))));
    const QString key = listKey(m_kind);
    const QJsonArray elements = payload.value(key).toArray();
    switch (m_kind) {
    case OrderKind::Flights:
        m_noDate = !m_flights.takePage(elements, m_total);
        break;
    case OrderKind::Hotels:
        // A reply without the list adds nothing and leaves m_noDate false, so it counts as a page
        // and not as the end.
        if (!payload.contains(key))
            break;
        // The rows held before this page decide. With 20 held and a total of 25 the page is
        // appended; only the reply after that, with 25 held, reports Complete. A total of 0
        // reports it at once.
        if (m_hotels.size() < m_total)
            m_hotels.append(Hotel_OrderListModel::fields().list(elements));
        else
            m_noDate = true;
        break;
    case OrderKind::Trains:
        if (!payload.contains(key))
            break;
        if (m_trains.size() < m_total) {
            for (const QJsonValue &element : elements)
                if (element.isObject())
                    m_trains.append(Train_OrderListModel::from(element.toObject()));
        } else {
            m_noDate = true;
        }
        break;
    }
    return m_noDate ? Taken::Complete : Taken::Page;
}

int OrdersTabList::count() const
{
    switch (m_kind) {
    case OrderKind::Flights:
        return m_flights.count();
    case OrderKind::Hotels:
        return int(m_hotels.size());
    case OrderKind::Trains:
        break;
    }
    return int(m_trains.size());
}

int OrdersTabList::rowHeight(int index) const
{
    switch (m_kind) {
    case OrderKind::Flights:
        return m_flights.rowHeight(index);
    case OrderKind::Hotels:
        return hotelAt(index) ? orders::HotelRowHeight : 0;
    case OrderKind::Trains:
        break;
    }
    const Train_OrderListModel *train = trainAt(index);
    return train ? orders::trainOrderRowHeight(*train) : 0;
}

const Hotel_OrderListModel *OrdersTabList::hotelAt(int index) const
{
    // The pointer leads into the list itself, so it must not be kept across a take() or reset().
    return m_kind == OrderKind::Hotels && index >= 0 && index < m_hotels.size() ? &m_hotels[index] : nullptr;
}

const Train_OrderListModel *OrdersTabList::trainAt(int index) const
{
    return m_kind == OrderKind::Trains && index >= 0 && index < m_trains.size() ? &m_trains[index] : nullptr;
}
