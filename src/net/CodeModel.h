#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The request envelope. Only the parts that are set go into the request.
class CodeModel
{
public:
    std::optional<QString> Right_ID;
    std::optional<QString> FunName;
    std::optional<QJsonObject> Params;
    // Some operations carry "Version": "2.0.0" beside the envelope, never inside Params.
    std::optional<QString> Version;

    CodeModel() = default;
    CodeModel(QString funName, QJsonObject params)
        : FunName(std::move(funName))
        , Params(std::move(params))
    {
    }

    // An envelope for the signed-in user: Right_ID from the session store
    // (the empty text when nobody has signed in yet).
    static CodeModel signedIn(const QString &funName, const QJsonObject &params = {});

    QJsonObject toDictionary() const;
};

// The login parameters; each goes into the request only when set.
class loginModel
{
public:
    std::optional<QString> CODE;
    std::optional<QString> NAME;
    std::optional<QString> PW;
    std::optional<QString> TYPE;

    QJsonObject toDictionary() const;
};

// The login envelope: no Right_ID.
class logRequest
{
public:
    std::optional<QString> FunName;
    std::optional<loginModel> Params;

    QJsonObject toDictionary() const;
};
