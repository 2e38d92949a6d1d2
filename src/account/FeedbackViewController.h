#pragma once

#include "net/Reply.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QRect>

class QLineEdit;
class QPushButton;

namespace platform {
class TextView;
}

// "反馈意见": a suggestion of at least five characters, and optionally a
// telephone number or e-mail address to answer at, sent to the service.
// Only a reply the service gives as a success thanks the user and closes
// the page; otherwise the page says why and keeps what was typed.
class FeedbackViewController : public NoNavViewController
{
    Q_OBJECT
public:
    static const QString Hint;
    static constexpr int MinimumLength = 5; // UTF-16 units

    explicit FeedbackViewController(QObject *parent = nullptr);

    QPointer<platform::TextView> adviceTextView;
    QPointer<QLineEdit> contactWayTextField;
    QPointer<QPushButton> sureBtn;

    // The action of "提交".
    void sureBtnClick();
    // Asked before every change of the suggestion: the hint goes first.
    bool textView(int start, int length, const QString &text);

    // The parameters of "Add_Sys_Suggerstion" for a suggestion and a contact text.
    static QJsonObject suggestion(const QString &content, const QString &contact);

protected:
    void viewDidLoad() override;

private:
    struct Layout
    {
        QRect advice, caption, contact, button;
    };
    static Layout layout(int W, int H, int captionWidth);

    void replied(const net::Reply &reply);

    bool m_sending = false;
};
