/*
 * Builds the approval panel as three rows of fixed height and keeps the approver's input in the
 * widgets themselves. The decision is the checked state of the two buttons, the remark is the text
 * of its label, and no second copy exists that could drift away. Taps on the remark and submit
 * rows only raise signals; the page then reads agrees() and remark(), and writes a new remark back
 * with setRemark.
 */
#include "ApprovalPanel.h"

#include "OrderCellKit.h"

#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "ui/LineView.h"

#include <QLabel>
#include <QPushButton>

namespace orders {

namespace {

// Doubles as the mark for "no remark": remark() compares the label with it, so a remark of exactly
// this text reads as empty.
const QString Placeholder = QStringLiteral("请填写备注");

// Labels of a row let its touches through to the row.
QLabel *rowLabel(QWidget *row, const QRect &frame, const QString &text, const QString &color, qreal size)
{
    QLabel *shown = label(row, frame, text, color, size);
    shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shown;
}

QLabel *rowTitle(QWidget *row, const QString &text)
{
    QLabel *title = rowLabel(row, QRect(15, 0, 100, 44), text, QStringLiteral("#FD8231"), 14);
    title->setFont(platform::Fonts::named(QStringLiteral("Arial"), 14));
    return title;
}

} // namespace

ApprovalPanel::ApprovalPanel(int W, const Look &look, QWidget *parent)
    : platform::ColorView(QColor(0xeb, 0xeb, 0xeb), parent)
{
    // The rows fill the height exactly: the top line at 0, the choices from 1, a line at 44, the
    // remark from 45 and the submit row from 88 to 88 + 44 = 132.
    resize(W, Height);
    setObjectName(QStringLiteral("approTabBtn"));
    (new platform::ColorView(look.topLine, this))->setGeometry(0, 0, W, 1);

    auto *opinion = new QWidget(this);
    opinion->setGeometry(0, 1, W, 43);
    rowTitle(opinion, QStringLiteral("审批意见"));
    // noBtn is still null while this button is made. That does no harm, as the click handler reads
    // both members only when a tap comes.
    yesBtn = choice(opinion, QStringLiteral("同意"), look.yes, true);
    noBtn = choice(opinion, QStringLiteral("不同意"), look.no, false);
    ui::lineView(QRect(15, 44, W - 30, 1), this);

    remarkRow = new QPushButton(this);
    platform::Accessibility::setValueCaption(remarkRow, QStringLiteral("审批备注"));
    remarkRow->setGeometry(0, 45, W, 43);
    remarkRow->setStyleSheet(QStringLiteral("QPushButton { border:none; background:transparent; }"));
    rowTitle(remarkRow, QStringLiteral("审批备注"));
    // Ends at 115 + W - 150 = W - 35, which keeps 7 clear before the arrow at W - 28. At W = 375
    // the text runs from 115 to 340 and the arrow starts at 347.
    m_remark = rowLabel(remarkRow, QRect(115, 0, W - 150, 43), Placeholder, QStringLiteral("#a4a4a4"), 14);
    m_remark->setObjectName(QStringLiteral("remark"));
    m_remark->setFont(platform::Fonts::named(QStringLiteral("Arial"), 14));
    m_remark->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rowLabel(remarkRow, QRect(W - 28, 0, 15, 43), QStringLiteral("›"), QStringLiteral("#a4a4a4"), 18);
    connect(remarkRow, &QPushButton::clicked, this, &ApprovalPanel::remarkTapped);

    submitRow = new QPushButton(QStringLiteral("提交审批"), this);
    submitRow->setGeometry(0, 88, W, 44);
    // Grows with the panel: about 16 at a width of 375.
    submitRow->setFont(platform::Fonts::system(W * 0.04267));
    submitRow->setStyleSheet(QStringLiteral("QPushButton { color:white; background:#079ceb; border:none; }"
                                            "QPushButton:disabled { color:#dddddd; }"));
    connect(submitRow, &QPushButton::clicked, this, &ApprovalPanel::submitTapped);
}

QPushButton *ApprovalPanel::choice(QWidget *row, const QString &title, const QRect &frame, bool selected)
{
    auto *button = new QPushButton(title, row);
    button->setGeometry(frame);
    button->setCheckable(true);
    button->setChecked(selected);
    button->setFont(platform::Fonts::system(14));
    button->setStyleSheet(QStringLiteral("QPushButton { color:#333333; border:none; background:transparent; }"));
    // Read as one of two radios, as the mark it shows draws it.
    auto paint = [button] {
        button->setIcon(platform::Images::icon(button->isChecked() ? QStringLiteral("icon_radio_checked")
                                                                   : QStringLiteral("icon_radio_unchecked")));
        platform::Accessibility::setChoice(button, platform::Accessibility::Choice{button->isChecked(), true});
    };
    // The initial setChecked came before toggled was connected, so the first icon and
    // accessibility state have to be set by hand.
    paint();
    // toggled also fires for changes made in code, so the button that was not tapped redraws as
    // well.
    connect(button, &QPushButton::toggled, button, paint);
    // The tap has flipped this one; the other takes the opposite state.
    connect(button, &QPushButton::clicked, this, [this, button] {
        // setChecked raises toggled but not clicked, so the two buttons do not answer each other
        // in a loop. Tapping a selected "同意" clears it and selects "不同意".
        QPushButton *other = button == yesBtn ? noBtn : yesBtn;
        other->setChecked(!button->isChecked());
    });
    return button;
}

bool ApprovalPanel::agrees() const
{
    // Tests both buttons, since they are public and code outside could set them to the same state;
    // that does not count as agreement.
    return yesBtn->isChecked() && !noBtn->isChecked();
}

QString ApprovalPanel::remarkShown() const
{
    return m_remark->text();
}

QString ApprovalPanel::remark() const
{
    return m_remark->text() == Placeholder ? QString() : m_remark->text();
}

void ApprovalPanel::setRemark(const QString &text)
{
    // The label must never be left blank, or the row would lose its prompt.
    m_remark->setText(text.isEmpty() ? Placeholder : text);
}

} // namespace orders
