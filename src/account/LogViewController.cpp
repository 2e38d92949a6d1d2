#include "LogViewController.h"

namespace {
std::function<void()> g_loginSucceeded;
}

LogViewController::LogViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

void LogViewController::setLoginSucceededHandler(std::function<void()> handler)
{
    g_loginSucceeded = std::move(handler);
}

void LogViewController::loginSucceeded()
{
    if (g_loginSucceeded)
        g_loginSucceeded();
}

void LogViewController::viewDidLoad()
{
    setTitle(QStringLiteral("登录"));
}
