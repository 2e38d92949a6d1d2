#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The approver's panel under a pending hotel order: "同意" or "不同意", a
// remark, and "提交审批". Exactly one choice is selected; a tap on the
// selected one selects the other.
class HotelApprovalPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Height = 132;
    // W and H: the screen's size.
    HotelApprovalPanel(int W, int H, QWidget *parent = nullptr);

    QPushButton *yesBtn = nullptr;
    QPushButton *noBtn = nullptr;
    QPushButton *remarkRow = nullptr;
    QPushButton *submitRow = nullptr;

    // "同意" selected and "不同意" not.
    bool agrees() const;
    // What the remark row shows; empty while it shows the placeholder.
    QString remark() const;
    QString remarkShown() const;
    // An empty text puts the placeholder back.
    void setRemark(const QString &text);

    std::function<void()> remarkTapped;
    std::function<void()> submitTapped;

private:
    QPushButton *choice(const QString &title, bool selected);
    QLabel *m_remark = nullptr;
};
