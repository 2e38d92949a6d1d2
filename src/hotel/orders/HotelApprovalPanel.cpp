/*
 * Builds the approver's panel at fixed offsets and keeps its answer in the widgets themselves: the
 * choice is the checked state of two buttons, the remark is the text of a label. agrees and remark
 * read those widgets back, so there is no second copy to keep in step. Taps on the remark and
 * submit rows go out through callbacks, and the owner returns an edited remark with setRemark.
 */
#include "HotelApprovalPanel.h"

#include "hotel/booking/BookingWidgets.h"
#include "platform/Fonts.h"
#include "platform/Images.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Shown in place of an empty remark and compared against by remark(), so both must use this one
// constant.
const QString Placeholder = QStringLiteral("请填写备注");

QWidget *line(QWidget *parent, const QRect &frame, const QString &color)
{
    auto *view = new QWidget(parent);
    view->setGeometry(frame);
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("background:%1;").arg(color));
    return view;
}

QLabel *rowTitle(QWidget *parent, const QString &text)
{
    QLabel *label = hotel::detailLabel(parent, QString(), QStringLiteral("#FD8231"), 14);
    label->setFont(platform::Fonts::named(QStringLiteral("Arial"), 14));
    label->setText(text);
    label->setGeometry(15, 0, 100, 44);
    // The title may lie on a button, as it does in the remark row, and must not swallow that
    // button's taps.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

HotelApprovalPanel::HotelApprovalPanel(int W, int H, QWidget *parent)
    : QWidget(parent)
{
    resize(W, Height);
    // A QWidget subclass paints its stylesheet background only with this attribute. The name
    // selector in the sheet keeps the grey off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("approTabBtn"));
    setStyleSheet(QStringLiteral("#approTabBtn { background:#ebebeb; }"));
    line(this, QRect(0, 0, W, 1), QStringLiteral("white"));

    auto *opinion = new QWidget(this);
    opinion->setGeometry(0, 1, W, 43);
    rowTitle(opinion, QStringLiteral("审批意见"));
    yesBtn = choice(QStringLiteral("同意"), true);
    noBtn = choice(QStringLiteral("不同意"), false);
    // Scales with the screen but never exceeds the 43 high row: a height of 568 gives 37, placed 3
    // down, while 667 gives 44 and is cut to 43.
    const int choiceHeight = qMin(43, qRound((H - 64) * 0.07297));
    // setParent moves a widget to its new parent's origin, so it has to come before setGeometry.
    yesBtn->setParent(opinion);
    noBtn->setParent(opinion);
    yesBtn->setGeometry(qRound(0.44 * W), (43 - choiceHeight) / 2, qRound(0.2333 * W), choiceHeight);
    // At a width of 375 the first choice starts at 165 and is 87 wide; a gap of 10 puts this one
    // at 262.
    noBtn->setGeometry(yesBtn->geometry().right() + 1 + qRound(0.02667 * W), yesBtn->y(), qRound(0.26 * W),
                       choiceHeight);
    line(this, QRect(15, 44, W - 30, 1), QStringLiteral("#c7c7c7"));

    remarkRow = new QPushButton(this);
    remarkRow->setAccessibleName(QStringLiteral("审批备注"));
    remarkRow->setGeometry(0, 45, W, 43);
    remarkRow->setStyleSheet(QStringLiteral("QPushButton { border:none; background:transparent; }"));
    rowTitle(remarkRow, QStringLiteral("审批备注"));
    m_remark = hotel::detailLabel(remarkRow, QStringLiteral("remark"), QStringLiteral("#a4a4a4"), 14);
    m_remark->setFont(platform::Fonts::named(QStringLiteral("Arial"), 14));
    m_remark->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_remark->setGeometry(115, 0, W - 150, 43);
    m_remark->setText(Placeholder);
    m_remark->setAttribute(Qt::WA_TransparentForMouseEvents);
    QLabel *disclosure = hotel::detailLabel(remarkRow, QString(), QStringLiteral("#a4a4a4"), 18);
    disclosure->setText(QStringLiteral("›"));
    disclosure->setGeometry(W - 28, 0, 15, 43);
    disclosure->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(remarkRow, &QPushButton::clicked, this, [this] {
        // Tested at tap time, so the owner may set the callback after building the panel.
        if (remarkTapped)
            remarkTapped();
    });

    submitRow = new QPushButton(QStringLiteral("提交审批"), this);
    // The last row: 88 + 44 gives the panel's Height of 132, so a change to any row's height must
    // be carried into that constant.
    submitRow->setGeometry(0, 88, W, 44);
    submitRow->setFont(platform::Fonts::system(W * 0.04267));
    submitRow->setStyleSheet(QStringLiteral("QPushButton { color:white; background:#079ceb; border:none; }"
                                            "QPushButton:disabled { color:#dddddd; }"));
    connect(submitRow, &QPushButton::clicked, this, [this] {
        if (submitTapped)
            submitTapped();
    });
}

QPushButton *HotelApprovalPanel::choice(const QString &title, bool selected)
{
    auto *button = new QPushButton(title, this);
    button->setCheckable(true);
    button->setChecked(selected);
    button->setFont(platform::Fonts::system(14));
    button->setStyleSheet(QStringLiteral("QPushButton { color:#333333; border:none; background:transparent; }"));
    // The icon is derived from the checked state. It is painted once by hand for the initial
    // state, then on each toggled, which also fires when code rather than a tap changes the
    // button.
    auto paint = [button] {
        button->setIcon(platform::Images::icon(button->isChecked() ? QStringLiteral("icon_radio_checked")
                                                                   : QStringLiteral("icon_radio_unchecked")));
    };
    paint();
    connect(button, &QPushButton::toggled, button, paint);
    // The tap has flipped this one; the other takes the opposite state.
    connect(button, &QPushButton::clicked, this, [this, button] {
        // yesBtn and noBtn are read when the tap comes, by which time the constructor has set
        // both. setChecked emits toggled but not clicked, so the other button repaints without
        // flipping this one back.
        QPushButton *other = button == yesBtn ? noBtn : yesBtn;
        other->setChecked(!button->isChecked());
    });
    return button;
}

bool HotelApprovalPanel::agrees() const
{
    return yesBtn->isChecked() && !noBtn->isChecked();
}

QString HotelApprovalPanel::remarkShown() const
{
    return m_remark->text();
}

QString HotelApprovalPanel::remark() const
{
    // The label also holds the prompt, which must not be handed on as the approver's remark.
    return m_remark->text() == Placeholder ? QString() : m_remark->text();
}

void HotelApprovalPanel::setRemark(const QString &text)
{
    m_remark->setText(text.isEmpty() ? Placeholder : text);
}
