#pragma once

#include <QColor>

// What the account pages share beyond the UI kit.
namespace account {

// New passwords have at least this many characters; no upper bound, no character rule.
constexpr int MinimumPasswordLength = 6;

QColor grey109();

} // namespace account
