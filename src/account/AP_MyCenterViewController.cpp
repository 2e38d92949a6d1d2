#include "AP_MyCenterViewController.h"

AP_MyCenterViewController::AP_MyCenterViewController(QObject *parent)
    : ViewController(parent)
{
}

void AP_MyCenterViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("我的"));
}

