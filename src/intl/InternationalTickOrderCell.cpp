#include "InternationalTickOrderCell.h"

#include "ApplicationTexts.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

InternationalTickOrderCell::InternationalTickOrderCell(const QString &reuseIdentifier, QWidget *parent)
    : InternationalTickOrderCell(reuseIdentifier, platform::Screen::width() * 0.8, parent)
{
}

InternationalTickOrderCell::InternationalTickOrderCell(const QString &reuseIdentifier, qreal outboundWidth,
                                                       QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    const qreal W = platform::Screen::width();
    setSelectionStyle(SelectionStyle::None);
    requestOrderLabel = label(contentView(), QStringLiteral("#6d6d6d"), W * 14 / 375);
    requestOrderLabel->setGeometry(15, 15, qRound(W * 2 / 3), 18);
    specificTimeLab = label(contentView(), QStringLiteral("#6d6d6d"), W * 12 / 375);
    specificTimeLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    specificTimeLab->setGeometry(qRound(W - 20 - W / 3), 15, qRound(W / 3), 18);
    goImageView = new platform::ImageView(contentView());
    goImageView->setImageNamed(QStringLiteral("icon_qucheng"));
    goImageView->setGeometry(15, 15 + 18 + 12, 14, 14);
    dateWithPathLab = label(contentView(), QStringLiteral("#333333"), W * 14 / 375);
    dateWithPathLab->setGeometry(15 + 14 + 10, 15 + 18 + 10, qRound(outboundWidth), 18);
    UpPassengersLabel = label(contentView(), QStringLiteral("#333333"), W * 14 / 375);
    StateLab = label(contentView(), QStringLiteral("#6D6D6D"), W * 15 / 375);
    StateLab->setAlignment(Qt::AlignCenter);
    placeBelow(dateWithPathLab);
}

QLabel *InternationalTickOrderCell::label(QWidget *parent, const QString &colour, qreal size)
{
    auto *label = new QLabel(parent);
    label->setFont(platform::Fonts::system(size));
    label->setStyleSheet(QStringLiteral("color:%1;").arg(colour));
    return label;
}

void InternationalTickOrderCell::placeBelow(QLabel *line)
{
    const qreal W = platform::Screen::width();
    const int bottom = line->geometry().bottom() + 1;
    const int stateWidth = qRound(W * 50 / 375);
    // Several names need more than 200 points: the line runs on up to the state badge.
    UpPassengersLabel->setGeometry(15, bottom + 10, qMax(qRound(W * 200 / 375), qRound(W - 30 - stateWidth - 15)), 18);
    StateLab->setGeometry(qRound(W - 15 - stateWidth), dateWithPathLab->geometry().bottom() + 1 + 8, stateWidth, 20);
}

void InternationalTickOrderCell::setApplication(const Sys_InternationalApply &apply)
{
    requestOrderLabel->setText(QStringLiteral("申请单号: %1").arg(apply.IA_ID));
    specificTimeLab->setText(intl::submittedAt(apply.IA_OPSTIME));
    dateWithPathLab->setText(intl::outboundLine(apply));
    UpPassengersLabel->setText(intl::passengerNames(apply.passengerModel_Arr));
    StateLab->setText(apply.IA_STATES);
    StateLab->setStyleSheet(QStringLiteral("color:%1;background:#ebebeb;").arg(intl::stateColor(apply.IA_STATES)));
    setAccessibleName(QStringLiteral("申请单 %1").arg(apply.IA_ID));
}
