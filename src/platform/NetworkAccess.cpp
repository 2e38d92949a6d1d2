/*
 * Makes the shared network manager on demand, and resets a given manager by giving up its
 * exchanges before replacing its cookie jar.
 */
#include "NetworkAccess.h"

#include "Exchange.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QPointer>

namespace platform {

namespace {

QPointer<QNetworkAccessManager> g_shared;

void endShared()
{
    delete g_shared.data();
}

} // namespace

QNetworkAccessManager *NetworkAccess::shared()
{
    if (!g_shared) {
        // A static initialiser runs once, so the routine is not registered again if a second
        // manager has to be made.
        static const bool ends = (qAddPostRoutine(endShared), true);
        Q_UNUSED(ends);
        g_shared = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return g_shared;
}

void NetworkAccess::startAfresh(QNetworkAccessManager *manager)
{
    if (!manager)
        return;
    // The loop runs over a separate list, so exchanges may leave the manager meanwhile.
    for (Exchange *exchange : manager->findChildren<Exchange *>(Qt::FindDirectChildrenOnly))
        exchange->giveUp();
    forgetCookies(manager);
}

void NetworkAccess::forgetCookies(QNetworkAccessManager *manager)
{
    // A jar of the manager's own, in place of the one that held the cookies.
    if (manager)
        manager->setCookieJar(new QNetworkCookieJar(manager));
}

} // namespace platform
