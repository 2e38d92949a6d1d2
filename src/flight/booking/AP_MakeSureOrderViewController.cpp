#include "AP_MakeSureOrderViewController.h"

AP_MakeSureOrderViewController::AP_MakeSureOrderViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_MakeSureOrderViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("5/6 确认订单"));
}
