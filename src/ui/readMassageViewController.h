#pragma once

#include "NoNavViewController.h"

#include <QPointer>
#include <QString>

namespace platform {
class TextView;
}

// A remark or message shown read-only; its phone numbers and links can be tapped.
class readMassageViewController : public NoNavViewController
{
    Q_OBJECT

public:
    explicit readMassageViewController(QObject *parent = nullptr);

    // Pushes a page showing text under title on from's stack.
    static void showText(platform::ViewController *from, const QString &title, const QString &text);

    // Made on first use.
    platform::TextView *textView();

    QString seleString;
    QString titleStr;

    bool textViewShouldEndEditing() const { return false; }

protected:
    void viewDidLoad() override;

private:
    QPointer<platform::TextView> m_textView;
};
