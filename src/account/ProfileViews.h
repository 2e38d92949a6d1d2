#pragma once

#include <QString>

// Texts the personal data and document pages share.
namespace account {

// The expiry as the pages show it: its first 10 characters, today's date when it is empty.
QString expiryText(const QString &hastime);

} // namespace account
