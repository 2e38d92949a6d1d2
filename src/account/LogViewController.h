#pragma once

#include "net/CodeModel.h"
#include "platform/TextField.h"
#include "platform/ViewController.h"

#include <QJsonObject>
#include <QPointer>
#include <QRect>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace net {
class Reply;
}

namespace platform {
class ImageView;
class KeyboardAvoidance;
}
namespace ui {
class Button;
}

// The sign-in page: customer number, user name and password, with the
// remembered login of the last successful sign-in.
class LogViewController : public platform::ViewController
{
    Q_OBJECT
public:
    explicit LogViewController(QObject *parent = nullptr);

    // What a successful login leads to: the app builds its main interface.
    static void loginSucceeded();
    // What every road out of a session leads to (a sign-out, a lost sign-in,
    // a changed password, which gives isRequest "修改密码"): the session ends
    // (account::endSession), a new login page is the window's root, and the
    // old main interface goes with the root it leaves.
    static void showAfterSession(const QString &isRequest = {});

    // "修改密码" when the page follows a password change: the remembered
    // password is then not filled in.
    QString isRequest;

    loginModel logModel;
    logRequest logRequestModel;
    bool keepPsw = true;
    // The remembered login as read at load; none without "UserData.sql".
    std::optional<QVariantMap> saveStock;

    QPointer<platform::TextField> numberField;
    QPointer<platform::TextField> UserNameField;
    QPointer<platform::TextField> pswField;
    QPointer<ui::Button> keepBtn;
    QPointer<ui::Button> forgetBtn;
    QPointer<ui::Button> loginBtn;

    void login();
    void loginRequest();
    void readUserInfoFromFile();
    void keepLoginUserData();
    void keepUserNumber();
    void keeppsw();
    void forgetAct();
    void viewTapped();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    struct Layout
    {
        QRect logo, panel, loginButton, keepButton, forgetButton;
        QRect fields[3];
        QRect lines[3];
    };
    static Layout layout(int W, int H);

    void buildFields(const Layout &frames, QWidget *panel);
    void buildButtons(const Layout &frames, QWidget *panel);
    void fillRememberedPassword(const std::optional<QString> &password);
    void applyEditingRules(platform::TextField *field, const QString &before);
    void loginReplied(const net::Reply &reply);
    void keepSessionFiles(const QString &uid);

    QPointer<platform::KeyboardAvoidance> m_keyboardAvoidance;
};
