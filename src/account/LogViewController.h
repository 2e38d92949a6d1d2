#pragma once

#include "platform/ViewController.h"

#include <functional>

// The sign-in page.
class LogViewController : public platform::ViewController
{
    Q_OBJECT
public:
    explicit LogViewController(QObject *parent = nullptr);

    // What a successful login leads to: the app builds its main interface.
    static void setLoginSucceededHandler(std::function<void()> handler);
    static void loginSucceeded();

    // "修改密码" when the page follows a password change.
    QString isRequest;

protected:
    void viewDidLoad() override;
};
