#include "Train_OnlinePayViewController.h"

Train_OnlinePayViewController::Train_OnlinePayViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void Train_OnlinePayViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("支付"));
}
