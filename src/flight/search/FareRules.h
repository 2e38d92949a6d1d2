#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

// The refund, change and endorsement rules of one fare ("Get_TGX_Data"),
// for every page that has a rules button.
class FareRules
{
public:
    // The leg is "1" (outbound) or "2" (return); the search code comes from
    // the preference "CODE". done gets the text to show when the reply's
    // "Error" is empty, and nothing otherwise.
    static void request(const QString &h9, const QString &leg, QObject *context,
                        std::function<void(const std::optional<QString> &text)> done);
    // The rules buttons of the search pages: the loading overlay while it
    // runs, then the rule pop-up; a failure only hides the overlay.
    static void show(const QString &h9, const QString &leg);
};
