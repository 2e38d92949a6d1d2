#include "Train_OrderDetailViewController.h"

Train_OrderDetailViewController::Train_OrderDetailViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void Train_OrderDetailViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("订单详情"));
}
