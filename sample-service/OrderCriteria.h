#pragma once

#include "JsonText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace samples {

// What an order filter asks of one key: the text as sent, trimmed; "全部"
// (the hotel filter sends it as chosen) asks for nothing, as an empty text.
inline QString criterion(const QJsonObject &params, const char *key)
{
    const QString asked = plainText(params.value(QLatin1String(key))).trimmed();
    return asked == QStringLiteral("全部") ? QString() : asked;
}

// Dates are "yyyy-MM-dd" texts: their order is the days'. An empty bound is open.
inline bool within(const QString &day, const QString &first, const QString &last)
{
    return (first.isEmpty() || day >= first) && (last.isEmpty() || day <= last);
}

// Whether a row's list of names ("李娜,张伟") holds one that contains the name asked for.
inline bool namesInclude(const QString &names, const QString &asked)
{
    if (asked.isEmpty())
        return true;
    static const QRegularExpression separators(QStringLiteral("[,，、]"));
    const QStringList each = names.split(separators);
    return std::any_of(each.begin(), each.end(), [&](const QString &name) { return name.contains(asked); });
}

// An order's approval state by its detail's steps: "无需审批" without
// approval, "否决" once a step refused, "通过" when every step agreed,
// "未审批" while one waits.
inline QString approvalBySteps(const QJsonObject &detail)
{
    if (plainText(detail.value("Is_Check")) != QLatin1String("1"))
        return QStringLiteral("无需审批");
    const QJsonArray steps = detail.value("Sys_Order_Check_Ex").toArray();
    bool allAgreed = !steps.isEmpty();
    for (const QJsonValue &value : steps) {
        const QJsonObject step = value.toObject();
        const bool decided = plainText(step.value("CHECKEX_STATES")).toInt() != 0;
        if (decided && plainText(step.value("CHECKEX_HF_CONTENT")) == QLatin1String("0"))
            return QStringLiteral("否决");
        allAgreed = allAgreed && decided;
    }
    return allAgreed ? QStringLiteral("通过") : QStringLiteral("未审批");
}

// The reply with only the rows of its "RET" list under listKey that meet
// the filter; the rest of the reply as it was.
inline QJsonObject keepRows(QJsonObject reply, const QString &listKey,
                            const std::function<bool(const QJsonObject &row)> &meets)
{
    QJsonObject ret = reply.value("RET").toObject();
    QJsonArray rows;
    for (const QJsonValue &row : ret.value(listKey).toArray())
        if (meets(row.toObject()))
            rows.append(row);
    ret.insert(listKey, rows);
    reply.insert("RET", ret);
    return reply;
}

} // namespace samples
