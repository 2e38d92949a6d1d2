#include "InternationalTickOrderCell.h"

#include "ApplicationTexts.h"

#include "orders/OrderCellKit.h"

#include <QLabel>

InternationalTickOrderCell::InternationalTickOrderCell(const QString &reuseIdentifier,
                                                       const Sys_InternationalApply &apply, QWidget *parent)
    : OrderCardCell(Style::Default, reuseIdentifier, intl::applicationCard(apply), parent)
    , m_apply(apply)
{
    setSelectionStyle(SelectionStyle::None);
    requestOrderLabel = stateLabel;
    specificTimeLab = badgeLabel;
    StateLab = amountLabel;
    // The state keeps its colour in a style sheet of its own, as the
    // application list's other texts do.
    orders::setTextColor(StateLab, StateLab->palette().color(QPalette::WindowText));
    goImageView = lineViews.first().icon;
    dateWithPathLab = lineViews.first().value;
    UpPassengersLabel = lineViews.last().value;
    setAccessibleName(QStringLiteral("申请单 %1").arg(apply.IA_ID));
}
