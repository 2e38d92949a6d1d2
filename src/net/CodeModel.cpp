/*
 * Turns the request envelopes into JSON objects. Each toDictionary passes its optional texts
 * through put, which leaves out the unset ones, and adds Params itself because that is an object.
 */
#include "CodeModel.h"

#include "DataBase.h"

namespace {
// Unset and empty differ here: an empty text is still sent as "".
void put(QJsonObject &out, const char *key, const std::optional<QString> &value)
{
    if (value)
        out.insert(QLatin1StringView(key), *value);
}
} // namespace

CodeModel CodeModel::signedIn(const QString &funName, const QJsonObject &params)
{
    CodeModel model(funName, params);
    // The fallback keeps Right_ID set, so the key is sent even before anyone has signed in.
    model.Right_ID = DataBase().senderWithOpenRight_ID().value_or(QString());
    return model;
}

QJsonObject CodeModel::toDictionary() const
{
    QJsonObject out;
    put(out, "Right_ID", Right_ID);
    put(out, "FunName", FunName);
    if (Params)
        out.insert(QLatin1StringView("Params"), *Params);
    put(out, "Version", Version);
    return out;
}

QJsonObject loginModel::toDictionary() const
{
    QJsonObject out;
    put(out, "CODE", CODE);
    put(out, "NAME", NAME);
    put(out, "PW", PW);
    put(out, "TYPE", TYPE);
    return out;
}

QJsonObject logRequest::toDictionary() const
{
    QJsonObject out;
    put(out, "FunName", FunName);
    // Params that are set but hold no values still go out, as an empty object.
    if (Params)
        out.insert(QLatin1StringView("Params"), Params->toDictionary());
    return out;
}
