#pragma once

#include "net/Reply.h"
#include "platform/TextField.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>

#include <QPushButton>

namespace platform {
class Timer;
}

// "重置密码": a signed-out user sets a new password with a code sent by SMS.
class correctPswViewController : public NoNavViewController
{
    Q_OBJECT
public:
    static constexpr int CountdownSeconds = 60;

    explicit correctPswViewController(QObject *parent = nullptr);

    QPointer<QWidget> restPswBackView;
    QPointer<platform::TextField> numField;
    QPointer<platform::TextField> MobilePhoneField;
    QPointer<platform::TextField> validationField;
    QPointer<platform::TextField> pswField;
    QPointer<QPushButton> validationBtn;
    int seconds = CountdownSeconds;
    QPointer<platform::Timer> timer;
    // Called after a successful reset, before the page pops.
    std::function<void()> popBlock;

    // The code button: asks the service to send a code.
    void validationAct();
    // One second of the countdown.
    void timers();
    // The confirm button: sends the reset.
    void requestBtnAct();

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    struct Layout
    {
        QRect panel, codeButton, confirmButton;
        QRect labels[4], fields[4], lines[4];
    };
    static Layout layout(int W, int H);

    void buildFields(const Layout &frames);
    void codeReplied(const net::Reply &reply);
    void startCountdown();
    void stopCountdown();
    void resetReplied(const net::Reply &reply);
    void leave(bool callBack);

    bool m_requestingCode = false;
};
