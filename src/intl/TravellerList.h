#pragma once

#include "IntlReaders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// The form's travellers, each a dictionary of texts.
namespace intl {

// What the look-up hands back replaces the list, but an employee already
// listed (the same non-empty "IP_UID") keeps the form's dictionary with its
// edits, and travellers typed by hand (no "IP_UID") follow the returned.
QList<QJsonObject> mergeLookUp(const QList<QJsonObject> &current, const QJsonArray &returned);

// The applicant and first traveller from "Get_User".
QJsonObject applicantOf(const SignedInUser &user);

} // namespace intl
