#include "AP_HomePageViewController.h"

AP_HomePageViewController::AP_HomePageViewController(QObject *parent)
    : ViewController(parent)
{
}

void AP_HomePageViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("首页"));
}

