#include "AP_WaitPayOrderViewController.h"

AP_WaitPayOrderViewController::AP_WaitPayOrderViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_WaitPayOrderViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("待支付"));
}

