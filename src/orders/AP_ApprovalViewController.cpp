#include "AP_ApprovalViewController.h"

AP_ApprovalViewController::AP_ApprovalViewController(QObject *parent)
    : ViewController(parent)
{
}

void AP_ApprovalViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("审批"));
}

