#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// The hotel confirm pages of the sample service. "Get_Cache_Data(_Sign)"
// answers the order a fill-in page cached under the search code, with the
// hotel and room of its fill-in page, the stay of its nights, its guests
// and its approvers by name, of its card only the holder's name;
// "Create_Order_Data(_Sign)" makes it a "新单" that leads the hotel order
// list (and the pending approval list when it goes through approval) and
// answers its HO_GUID; its detail keeps the room, nights and approvers.
class HotelConfirmSamples
{
public:
    struct Sources
    {
        // The order cached under a code, as the fill-in page sent it.
        std::function<std::optional<QJsonObject>(const QString &code, bool agreement)> cached;
        // Another operation's reply, as the service gives it (the fill-in data, the approvers).
        std::function<QJsonObject(const QString &endpoint, const QString &funName, const QJsonObject &envelope)> reply;
        // Puts a created order, as the lists show it, at their head; detail
        // is the order as the confirm page had it, with its nights.
        std::function<void(const QJsonObject &row, bool needsApproval, const QJsonObject &detail)> addOrder;
        // The hotel, room and plan booked under a code, by the order's keys.
        std::function<QJsonObject(const QString &code)> booked;
    };

    explicit HotelConfirmSamples(Sources sources);

    static bool handles(const QString &funName);
    QJsonObject reply(const QString &funName, const QJsonObject &envelope);

    // The clock of the service (tests set their own); what it stamps reads as in Beijing.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

private:
    // The order as "Hotel_Order" and its lists, or nothing for an unknown code.
    std::optional<QJsonObject> orderOf(const QString &code, bool agreement) const;
    QJsonObject create(const QString &code, bool agreement);

    Sources m_sources;
    std::function<QDateTime()> m_clock;
    int m_next = 1;
};
