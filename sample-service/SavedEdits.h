#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

// What the app saved during this run, so a walk through it sees its own
// edits: a saved list of documents or mileage cards comes back from the
// list operations and from "Get_User", and the user fields saved with
// "Save_Sys_User" come back in "Get_User". Nothing is written to the data
// files; a restart starts from the samples again.
class SavedEdits
{
public:
    // Called with every successful reply.
    void remember(const QString &endpoint, const QString &funName, const QJsonObject &envelope);
    // The reply as the saved edits change it.
    QJsonObject apply(const QString &endpoint, const QString &funName, QJsonObject reply) const;

private:
    QHash<QString, QJsonValue> m_lists; // key of the list in "RET" → saved list
    QJsonObject m_userFields;
};
