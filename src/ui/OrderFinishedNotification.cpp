#include "OrderFinishedNotification.h"

#include "platform/NotificationCenter.h"

namespace ui {

void postOrderFinished()
{
    platform::NotificationCenter::defaultCenter().postNotification(kOrderFinishedNotification);
}

} // namespace ui
