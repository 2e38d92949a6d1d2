#include "TrainTicketsViewController.h"

TrainTicketsViewController::TrainTicketsViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void TrainTicketsViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("火车票"));
}

