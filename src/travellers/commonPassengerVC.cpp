#include "commonPassengerVC.h"

commonPassengerVC::commonPassengerVC(QObject *parent)
    : NoNavViewController(parent)
{
}

void commonPassengerVC::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("旅客信息"));
}

