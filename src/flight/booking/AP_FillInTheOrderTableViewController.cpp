#include "AP_FillInTheOrderTableViewController.h"

#include "ui/LoadAnimation.h"

AP_FillInTheOrderTableViewController::AP_FillInTheOrderTableViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_FillInTheOrderTableViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("4/6 填写订单"));
    // The cabin list leaves the loading overlay up for this page's first load.
    LoadAnimation::hideLoadAnimation();
}
