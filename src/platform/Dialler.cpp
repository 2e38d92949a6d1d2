/*
 * Reduces a phone number to a "tel:" address and passes it to the handler set, or to the desktop
 * when there is none. Both call() and open() go through address(), so either way the same
 * characters are dropped.
 */
#include "Dialler.h"

#include <QDesktopServices>

namespace platform {

namespace {

Dialler::Handler &handler()
{
    static Dialler::Handler h;
    return h;
}

void dial(const QString &address)
{
    if (handler())
        handler()(address);
    else
        QDesktopServices::openUrl(QUrl(address));
}

} // namespace

QString Dialler::address(const QString &phoneNumber)
{
    QString digits;
    for (const QChar c : phoneNumber) {
        // "12-３４" gives "tel:1234": the hyphen is dropped and the wide digits become ASCII.
        if (c.isDigit()) // full-width digits of Chinese input too
            digits.append(QChar(u'0' + c.digitValue()));
        else if (c == u'+' || c == u'*' || c == u'#')
            digits.append(c);
    }
    return digits.isEmpty() ? QString() : QStringLiteral("tel:") + digits;
}

bool Dialler::call(const QString &phoneNumber)
{
    const QString tel = address(phoneNumber);
    if (tel.isEmpty())
        return false;
    dial(tel);
    return true;
}

bool Dialler::open(const QUrl &address)
{
    if (address.scheme() != QLatin1String("tel"))
        return false;
    // The path is the part after "tel:", filtered again like a typed number.
    return call(address.path());
}

void Dialler::setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace platform
