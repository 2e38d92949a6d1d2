#pragma once

#include "platform/ColorView.h"

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;

namespace orders {

// One approver's decision under a pending order: "同意" or "不同意", the
// remark row and "提交审批". Exactly one choice is selected; a tap on the
// selected one selects the other. The page answers the two rows' signals.
class ApprovalPanel : public platform::ColorView
{
    Q_OBJECT
public:
    static constexpr int Height = 132;

    // What differs from page to page: where the two choices stand in the
    // first row, and the line along the panel's top edge.
    struct Look
    {
        QRect yes, no;
        QColor topLine;
    };
    ApprovalPanel(int W, const Look &look, QWidget *parent = nullptr);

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

signals:
    void remarkTapped();
    void submitTapped();

private:
    QPushButton *choice(QWidget *row, const QString &title, const QRect &frame, bool selected);
    QLabel *m_remark = nullptr;
};

} // namespace orders
