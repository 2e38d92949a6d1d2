#include "Train_ReservationSuccessViewController.h"

#include "ui/OrderFinishedNotification.h"
#include "ui/OrderSegmentIndex.h"

Train_ReservationSuccessViewController::Train_ReservationSuccessViewController(QObject *parent)
    : NoLeftSlidViewController(parent)
{
}

void Train_ReservationSuccessViewController::viewDidLoad()
{
    NoLeftSlidViewController::viewDidLoad();
    setTitle(QStringLiteral("预订成功"));
}

void Train_ReservationSuccessViewController::finish()
{
    // Set before posting: the post selects the orders tab, whose appearance reads it.
    ui::setOrderSegmentIndex(2);
    ui::postOrderFinished();
}
