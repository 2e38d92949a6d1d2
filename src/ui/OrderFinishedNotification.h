#pragma once

#include <QString>

namespace platform {
struct Notification;
}

namespace ui {

// Posted by the booking result pages when an order is done; the home page
// then shows the orders tab with the list the post asks for.
inline const QString kOrderFinishedNotification = QStringLiteral("AP_OfferingHelpViewControllerAP_MakeSureTheOrder");
// Posted when a result page is left another way: the home page hands the
// list it asks for to the orders tab, which shows it when it next appears.
inline const QString kOrderListAskedNotification = QStringLiteral("AP_OfferingHelpViewControllerOrderListAsked");
// The user-info key of both posts: which list the orders tab shows.
inline const QString kOrderSegmentKey = QStringLiteral("orderSegmentIndex");

// The lists a post asks for (0 asks for none).
constexpr int HotelOrders = 1;
constexpr int TrainOrders = 2;
constexpr int FlightOrdersAfresh = 3; // the flight orders from their first page

void postOrderFinished(int segment);
void postOrderListAsked(int segment);
// The list a post asks for; 0 when it names none.
int askedOrderSegment(const platform::Notification &notification);

} // namespace ui
