/*
 * Builds two pieces of the form as widgets under the given parent: the applicant's header and the
 * row of title and detail. Both take their left inset from leftMargin(), so the icon and the
 * titles line up at any screen width. The row comes back as a button with no action connected
 * here.
 */
#include "ApplicationFormRows.h"

#include "platform/Accessibility.h"
#include "platform/ColorView.h"
#include "platform/ElidingLabel.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/UIColorHex.h"

#include <QHBoxLayout>
#include <QLabel>

namespace intl {

namespace {

// Scales with the screen: 375 wide gives 17.5, rounded to 18, and 750 wide gives 35.
int leftMargin()
{
    return qRound(17.5 * platform::Screen::width() / 375.0);
}

} // namespace

QWidget *applicantHeader(QWidget *parent)
{
    auto *header = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#f4f5f6")), parent);
    header->setFixedHeight(44);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(leftMargin(), 0, 0, 0);
    row->setSpacing(15);
    auto *image = new platform::ImageView(header);
    image->setImageNamed(QStringLiteral("icon_shenqingren"));
    image->setFixedSize(18, 18);
    row->addWidget(image);
    auto *label = new QLabel(QStringLiteral("申请人"), header);
    label->setStyleSheet(QStringLiteral("font-size:14px;color:#333333;"));
    row->addWidget(label);
    return header;
}

ui::Button *formRow(QWidget *parent, const QString &name, const QString &title, const QString &detail,
                    GivesWay givesWay)
{
    auto *button = new ui::Button(parent);
    platform::Accessibility::setValueCaption(button, name);
    button->setFixedHeight(44);
    // A plain QWidget subclass paints a style sheet background only with this attribute.
    button->setAttribute(Qt::WA_StyledBackground);
    button->setStyleSheet(QStringLiteral("background:white;border:none;"));
    auto *layout = new QHBoxLayout(button);
    layout->setContentsMargins(leftMargin(), 0, 15, 0);
    auto *left = new platform::ElidingLabel(button);
    left->setText(title);
    left->setStyleSheet(QStringLiteral("color:#333333;font-size:14px;background:transparent;"));
    auto *right = new platform::ElidingLabel(button);
    right->setText(detail);
    right->setObjectName(QStringLiteral("detail"));
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The colour follows the text itself: the prompt "请输入" is grey, a real value dark.
    right->setStyleSheet(
        QStringLiteral("color:%1;font-size:14px;background:transparent;")
            .arg(detail == QStringLiteral("请输入") ? QStringLiteral("#6d6d6d") : QStringLiteral("#333333")));
    // The labels cover the button, so a press on the text has to pass through them to reach it.
    for (QLabel *label : {static_cast<QLabel *>(left), static_cast<QLabel *>(right)})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Ignored drops the giving side's size hint, and stretch 1 hands it what the other side
    // leaves. Of 300 points, a detail of 110 leaves the title 190 less the spacing.
    const bool titleGives = givesWay == GivesWay::Title;
    (titleGives ? left : right)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(left, titleGives ? 1 : 0);
    layout->addWidget(right, titleGives ? 0 : 1);
    return button;
}

} // namespace intl
