#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

// The international flight applications of the sample service:
// "Add_Order_Data" keeps the application under a new identifier, as a
// "新申请" with its travellers; "Get_Order_Detail" finds one by its
// identifier, the run's first, then the samples of Get_Order_DataList.json;
// "Get_Order_DataList" lists them all, the run's first, for the service to
// cut the page asked for.
class InternationalSamples
{
public:
    // The reply of an operation's data file for an envelope.
    using Files = std::function<QJsonObject(const QString &funName, const QJsonObject &envelope)>;
    using Clock = std::function<QDateTime()>;

    // clock: the service's (tests set their own); what it stamps reads as in Beijing.
    explicit InternationalSamples(Files files, Clock clock = &QDateTime::currentDateTimeUtc);

    static bool handles(const QString &funName);
    QJsonObject reply(const QString &funName, const QJsonObject &envelope);

    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    QJsonObject add(const QJsonObject &params);
    QJsonObject detail(const QString &id) const;
    QJsonObject list() const;
    QJsonArray all() const;

    Files m_files;
    Clock m_clock;
    QJsonArray m_added; // newest first, each with its travellers
    int m_next = 1;
};
