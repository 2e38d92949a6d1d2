#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// Phone calls through "tel:" addresses. Tests replace the handler to
// record the addresses instead of handing them to the desktop.
class Dialler
{
public:
    using Handler = std::function<void(const QString &address)>;

    // Calls the number; false when it holds nothing to dial.
    static bool call(const QString &phoneNumber);
    // Opens a "tel:" address as it is; false for any other kind of address.
    static bool open(const QUrl &address);

    // The address of a number: "tel:" and its digits, "+", "*" and "#";
    // empty when none are left.
    static QString address(const QString &phoneNumber);

    // An empty handler restores the desktop's.
    static void setHandler(Handler handler);
};

} // namespace platform
