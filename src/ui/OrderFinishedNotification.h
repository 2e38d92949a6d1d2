#pragma once

#include <QString>

namespace ui {

// Posted by the booking result pages when an order is done; the home page
// then shows the orders tab.
inline const QString kOrderFinishedNotification = QStringLiteral("AP_OfferingHelpViewControllerAP_MakeSureTheOrder");

void postOrderFinished();

} // namespace ui
