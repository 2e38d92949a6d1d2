#include "InternationalTickOrderCell.h"

#include "ApplicationTexts.h"

InternationalTickOrderCell::InternationalTickOrderCell(const QString &reuseIdentifier,
                                                       const Sys_InternationalApply &apply, QWidget *parent)
    : OrderCardCell(Style::Default, reuseIdentifier, intl::applicationCard(apply), parent)
    , m_apply(apply)
{
    setSelectionStyle(SelectionStyle::None);
    requestOrderLabel = stateLabel;
    specificTimeLab = badgeLabel;
    StateLab = amountLabel;
    goImageView = lineViews.first().icon;
    dateWithPathLab = lineViews.first().value;
    UpPassengersLabel = lineViews.last().value;
    setAccessibleName(QStringLiteral("申请单 %1").arg(apply.IA_ID));
}
