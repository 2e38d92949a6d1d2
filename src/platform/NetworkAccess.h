#pragma once

class QNetworkAccessManager;

namespace platform {

// The application's one network manager for what it asks of the service and
// of the store (service requests, the store look-up, help pages), and so one
// cookie jar to empty. Pictures keep a manager of their own, with their disk
// cache. Every exchange on it is its child until it ends.
class NetworkAccess
{
public:
    // Made on first use as a child of the application, and ended before the
    // application starts ending: its thread must stop first.
    static QNetworkAccessManager *shared();

    // Gives up every exchange under way on manager, so that none of them
    // ends or reports, and empties its cookie jar.
    static void startAfresh(QNetworkAccessManager *manager);
    // Empties the cookie jar of manager, leaving its exchanges be.
    static void forgetCookies(QNetworkAccessManager *manager);
};

} // namespace platform
