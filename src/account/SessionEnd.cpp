#include "SessionEnd.h"

#include "platform/Alert.h"
#include "platform/Images.h"
#include "platform/KeptRows.h"
#include "platform/LocalNotifications.h"
#include "platform/NetworkAccess.h"
#include "platform/WebEngineView.h"

namespace account {

void endSession()
{
    // A cookie the service set for one user would otherwise go with the next
    // user's sign-in and every request after it.
    platform::NetworkAccess::startAfresh(platform::NetworkAccess::shared());
    platform::Images::forgetCookies();
    // The web pages' engine keeps a jar and storage of its own: a payment
    // page's session, or what a page stored, would reach the next user's.
    platform::WebEngineView::forgetSessionData();
    // Rows kept for the next list still hold this user's flights and hotels.
    platform::KeptRows::forget();

    // A poll answered just before would announce the last user's orders over the login page.
    platform::LocalNotifications &notifications = platform::LocalNotifications::shared();
    notifications.cancelAllLocalNotifications();
    notifications.setApplicationIconBadgeNumber(0);
    platform::Alert::dismissAll();
}

} // namespace account
