#pragma once

#include <QStringList>

namespace ui {

// The nine kinds of identity document a traveller may hold, by the names the
// service keeps, in the choosers' order; the first is the identity card.
const QStringList &documentTypes();

// The identity card's number has exactly this many characters.
constexpr int IdentityCardLength = 18;

} // namespace ui
