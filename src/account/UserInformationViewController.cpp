#include "UserInformationViewController.h"

UserInformationViewController::UserInformationViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void UserInformationViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("修改个人信息"));
}
