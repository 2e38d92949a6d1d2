/*
 * Takes in international applications, keeps them in memory and answers lists and details from
 * them together with the samples of a data file. add stores an application in m_added, all puts
 * these ahead of the file's samples, and both detail and list read through all, so new and sample
 * entries are treated alike.
 */
#include "InternationalSamples.h"

#include "SampleClock.h"

#include <QUuid>

namespace {

// Passengers arrive and leave in a detail under kPassengers, but are kept inside the application
// under kListedPassengers; add and detail convert between the two.
const QString kApply = QStringLiteral("Sys_InternationalApply");
const QString kPassengers = QStringLiteral("Sys_International_Passengers");
const QString kListedPassengers = QStringLiteral("oSys_International_PassengersList");

QJsonObject answer(const QJsonObject &ret)
{
    return {{"FAG", "1"}, {"Error", ""}, {"RET", ret}};
}

} // namespace

InternationalSamples::InternationalSamples(Files files, Clock clock)
    : m_files(std::move(files))
    , m_clock(std::move(clock))
{
}

bool InternationalSamples::handles(const QString &funName)
{
    return funName == QLatin1String("Add_Order_Data") || funName == QLatin1String("Get_Order_Detail")
        || funName == QLatin1String("Get_Order_DataList");
}

// A name other than the first two gets the list, so handles should be asked first.
QJsonObject InternationalSamples::reply(const QString &funName, const QJsonObject &envelope)
{
    const QJsonObject params = envelope.value("Params").toObject();
    if (funName == QLatin1String("Add_Order_Data"))
        return add(params);
    if (funName == QLatin1String("Get_Order_Detail"))
        return detail(params.value("DATA").toString());
    return list();
}

QJsonObject InternationalSamples::add(const QJsonObject &params)
{
    QJsonObject apply = params.value(kApply).toObject();
    if (apply.isEmpty())
        return {{"FAG", "0"}, {"Error", "申请单为空"}, {"RET", QJsonObject{}}};
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // The number and the time of entry both use this one Beijing time, so their dates agree.
    const QDateTime now = samples::inBeijing(m_clock());
    apply.insert("IA_GUIDID", id);
    // A counter of 7 on 1 May 2024 gives "GJ240501007". The counter does not restart with a new
    // day.
    apply.insert("IA_ID", QStringLiteral("GJ%1%2").arg(now.toString("yyMMdd")).arg(m_next++, 3, 10, QChar('0')));
    apply.insert("IA_OPSTIME", now.toString("yyyy-MM-dd HH:mm:ss"));
    apply.insert("IA_STATES", "新申请");
    apply.insert(kListedPassengers, params.value(kPassengers).toArray());
    m_added.prepend(apply);
    return answer({{"DATA", id}});
}

QJsonArray InternationalSamples::all() const
{
    QJsonArray out = m_added;
    const QJsonObject file = m_files(QStringLiteral("Get_Order_DataList"), {});
    for (const QJsonValue &sample : file.value("RET").toObject().value(kApply).toArray())
        out.append(sample);
    return out;
}

QJsonObject InternationalSamples::detail(const QString &id) const
{
    for (const QJsonValue &value : all()) {
        QJsonObject apply = value.toObject();
        if (apply.value("IA_GUIDID").toString() != id)
            continue;
        // take also removes the passengers from the application, so they are sent once, beside it.
        const QJsonValue passengers = apply.take(kListedPassengers);
        return answer({{kApply, apply}, {kPassengers, passengers.toArray()}});
    }
    return {{"FAG", "0"}, {"Error", "没有找到该申请单"}, {"RET", QJsonObject{}}};
}

QJsonObject InternationalSamples::list() const
{
    // The service cuts the page the request asks for.
    QJsonObject reply = answer({{kApply, all()}});
    reply.insert("pagedList", kApply);
    return reply;
}
