#include "AP_FillInTheOrderTableViewController.h"

AP_FillInTheOrderTableViewController::AP_FillInTheOrderTableViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_FillInTheOrderTableViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("填写订单"));
}

