#pragma once

#include "net/Reply.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <string>

// Replies for the readers' tables of cases.
namespace reader_cases {

// An answer {"FAG": fag, "Error": error, "RET": ret}; an undefined value
// leaves its key out.
inline net::Reply answer(const QJsonValue &fag, const QJsonValue &error = QString(),
                         const QJsonValue &ret = QJsonValue::Undefined)
{
    QJsonObject dictionary;
    if (!fag.isUndefined())
        dictionary.insert(QStringLiteral("FAG"), fag);
    if (!error.isUndefined())
        dictionary.insert(QStringLiteral("Error"), error);
    if (!ret.isUndefined())
        dictionary.insert(QStringLiteral("RET"), ret);
    return net::Reply::answered(dictionary);
}

inline net::Reply down()
{
    return net::Reply::failed(net::Reply::Outcome::NetworkDown);
}

inline net::Reply timeout()
{
    return net::Reply::failed(net::Reply::Outcome::Timeout);
}

inline net::Reply unreadable()
{
    return net::Reply::failed(net::Reply::Outcome::Unreadable);
}

// For SCOPED_TRACE: the reply as one line.
inline std::string describe(const net::Reply &reply)
{
    if (!reply.isAnswered())
        return "unanswered " + std::to_string(int(reply.outcome()));
    return QJsonDocument(reply.dictionary()).toJson(QJsonDocument::Compact).toStdString();
}

inline QJsonObject data(const QString &value)
{
    return {{QStringLiteral("DATA"), value}};
}

} // namespace reader_cases
