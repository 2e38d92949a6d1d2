#pragma once

#include "NoNavViewController.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

namespace platform {
class BarButtonItem;
class TextView;
} // namespace platform

// Free text for a row of the pushing page, handed back once on "确定".
class writeViewController : public NoNavViewController
{
    Q_OBJECT

public:
    explicit writeViewController(QObject *parent = nullptr);
    ~writeViewController() override;

    // Both made on first use.
    platform::TextView *textView();
    platform::BarButtonItem *keepWriteBtn();

    QString seleString;
    QString titleStr;

    // "确定": hands the text back, then leaves.
    void keepWriteAct();
    bool textViewShouldBeginEditing();

signals:
    void writeBlock(const QString &text);

public:
    // The text area of the message pages on a W × H screen.
    static QRect textViewFrame(int W, int H);
    static void styleTextView(platform::TextView *textView, int W);

protected:
    void viewDidLoad() override;

private:
    QPointer<platform::TextView> m_textView;
    QPointer<platform::BarButtonItem> m_keepWriteBtn;
};
