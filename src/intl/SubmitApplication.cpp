#include "SubmitApplication.h"

SubmitApplication::SubmitApplication(QObject *parent)
    : NoNavViewController(parent)
{
}

void SubmitApplication::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("国际机票"));
}

