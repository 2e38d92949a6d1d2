#include "Train_ReservationSuccessViewController.h"

#include "ui/OrderFinishedNotification.h"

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
    ui::postOrderFinished();
}
