#pragma once

#include <QString>

class QObject;

namespace flightorders {

// Asks for a segment's rules and shows them in the rules pop-up
// ("暂无退改签规定" without "RET"); the refund page asks without the loading overlay.
void showSailRules(const QString &sailId, QObject *context, bool withOverlay = true);

} // namespace flightorders
