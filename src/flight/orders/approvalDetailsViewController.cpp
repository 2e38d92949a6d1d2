#include "approvalDetailsViewController.h"

approvalDetailsViewController::approvalDetailsViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void approvalDetailsViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("订单详情"));
}
