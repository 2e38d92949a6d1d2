#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// The train booking of the sample service. The day's trains of a route come
// from the train table (Query_Tarin_Data.json, by "SCITY"/"ECITY" city; none
// of today's that has left by the clock on Beijing's wall); every
// list query issues a new "strCode" that keeps its route, day, filter and
// sort, and the filtered queries start from the search of the code they send.
// A train's stops are the stations of its line (Query_Tarin_Code.json) from
// its own first station to its last: the listed stations where the list marks
// them "Y" (it starts or ends there), the line's ends where it passes them;
// timed so that it leaves and reaches the listed stations at the listed times.
// The fill-in reply adds the train's journey and seat kinds to the booker
// and payment types of Get_Train_Order_Data.json; "Add_Cache_Data" keeps the
// order under its code for "Get_Cache_Data", and "Add_Order_Data" places it.
class TrainSamples
{
public:
    // The reply of an operation's data file for an envelope.
    using Files = std::function<QJsonObject(const QString &funName, const QJsonObject &envelope)>;

    explicit TrainSamples(Files files);

    static bool handles(const QString &funName);
    QJsonObject reply(const QString &funName, const QJsonObject &envelope);

    // The department name of a company traveller, for the kept order's passengers.
    void setDepartments(std::function<QString(const QJsonObject &envelope, const QString &userId)> departmentOf)
    {
        m_departmentOf = std::move(departmentOf);
    }
    // The name of a department by its id, for the department an order's approvers belong to.
    void setDepartmentNames(std::function<QString(const QString &orgId)> departmentNamed)
    {
        m_departmentNamed = std::move(departmentNamed);
    }

    // The clock of the service (tests set their own); what it stamps, and which of
    // today's trains have left, reads as in Beijing.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // The orders placed in the run, newest first, as "Sys_Train_Order" records.
    QJsonArray placedOrders() const { return m_placed; }
    // A placed order as its detail holds it: {"Sys_Train_Order", "Sys_Train_Passengers"}.
    std::optional<QJsonObject> placedOrder(const QString &orderId) const;

private:
    struct Search
    {
        QString from, to, date;
        QString startTimes, endTimes, types; // "," joined codes, empty for any
        QString desc = QStringLiteral("1");
        QString descType = QStringLiteral("2");
    };

    QJsonObject list(const Search &search);
    QJsonArray trainsOf(const Search &search) const;
    QJsonObject trainOf(const QString &code, const QString &number) const;
    QJsonObject stops(const QString &number) const;
    QJsonObject orderData(const QJsonObject &params);
    QJsonObject cachedOrder(const QString &code) const;
    // The department of the sample booker, whose approvers the walks choose.
    QString bookerDepartment() const;
    // The department the chosen approvers belong to; the booker's when none names one.
    QString approvingDepartment(const QJsonArray &approvers) const;
    QJsonObject placeOrder(const QJsonObject &params);

    Files m_files;
    std::function<QString(const QJsonObject &, const QString &)> m_departmentOf;
    std::function<QString(const QString &)> m_departmentNamed;
    std::function<QDateTime()> m_clock = &QDateTime::currentDateTimeUtc;
    QHash<QString, Search> m_searches;
    QHash<QString, QJsonObject> m_cached;
    QJsonArray m_placed;
    QHash<QString, QJsonArray> m_placedTickets;
    // The approval each placed order was booked with: "Is_Check" and its steps.
    QHash<QString, QJsonObject> m_placedApprovals;
    int m_next = 1;
};
