#include "AP_OrderDetailViewController.h"

AP_OrderDetailViewController::AP_OrderDetailViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_OrderDetailViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("审批详情"));
}
