#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// What the app saved during this run, so a walk through it sees its own
// edits: a saved list of documents or mileage cards comes back from the
// list operations, from "Get_User" and from "Get_User_Data" of the user
// themself; the documents saved for a traveller come back in that
// traveller's "Get_User_Data" too; the user fields saved with
// "Save_Sys_User" come back in "Get_User". Nothing is written to the data
// files; a restart starts from the samples again.
class SavedEdits
{
public:
    // Called with every successful reply.
    void remember(const QString &endpoint, const QString &funName, const QJsonObject &envelope);
    // The reply as the saved edits change it.
    QJsonObject apply(const QString &endpoint, const QString &funName, QJsonObject reply,
                      const QJsonObject &envelope = {}) const;

private:
    QHash<QString, QJsonValue> m_lists; // key of the list in "RET" → saved list
    QJsonObject m_userFields;

    // The traveller pages: temporary passengers added, deleted and changed,
    // the frequent list as last sent, and documents saved per traveller.
    void rememberTraveller(const QString &funName, const QJsonObject &params);
    QJsonObject applyTraveller(const QString &funName, QJsonObject reply, const QJsonObject &envelope) const;
    QJsonArray temporaryPassengers(const QJsonArray &fromFile) const;

    QJsonArray m_tempAdded;
    QStringList m_tempDeleted;
    QHash<QString, QJsonObject> m_tempChanged;
    std::optional<QStringList> m_frequentUids;
    QHash<QString, QJsonArray> m_travellerDocuments;
    mutable QJsonArray m_employees; // the company's whole list, as last served
};
