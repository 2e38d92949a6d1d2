#pragma once

#include "net/Reply.h"
#include "platform/TextField.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QPointer>
#include <QRect>

#include <optional>

// "修改密码": the signed-in user changes the password, then signs in again.
class changePSWViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit changePSWViewController(QObject *parent = nullptr);

    QPointer<QWidget> PswBackView;
    QPointer<platform::TextField> OldPSWField;
    QPointer<platform::TextField> NewField;
    QPointer<platform::TextField> NewsField;

    // The confirm button's action.
    void requestBtnAction();

protected:
    void viewDidLoad() override;

private:
    struct Layout
    {
        QRect panel, button;
        QRect fields[3], icons[3], lines[3];
    };
    static Layout layout(int W, int H);

    // The first rule the input breaks, as its alert title.
    QString invalidInput() const;
    void replied(const net::Reply &reply);
    void showNewLoginPage();
};
