#include "OnlinePayViewController.h"

OnlinePayViewController::OnlinePayViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void OnlinePayViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("支付"));
}
