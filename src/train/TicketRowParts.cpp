/*
 * Builds labels that ticket rows place on a content widget, at fixed offsets or measured from the
 * text or screen width. Each function creates its widgets under the given content and returns the
 * labels for the caller to keep.
 */
#include "TicketRowParts.h"

#include "TrainOrderRules.h"

#include "orders/OrderCellKit.h"
#include "orders/OrderRules.h"
#include "platform/RichText.h"
#include "platform/Screen.h"

#include <QLabel>

namespace train {

TicketHead ticketHead(QWidget *content, const Train_PassengersModel &ticket)
{
    orders::icon(content, QRect(15, 15, 35, 35), QStringLiteral("ico_user_logo"));
    TicketHead head;
    head.name = orders::label(content, QRect(60, 15, orders::textWidth(ticket.TP_PE_NAME, 14) + 2, 18),
                              ticket.TP_PE_NAME, QStringLiteral("#333333"), 14);
    head.department = orders::label(
        content, QRect(head.name->geometry().right() + 1 + 5, 15, orders::textWidth(ticket.TP_ORG_NAME, 12) + 2, 16),
        ticket.TP_ORG_NAME, QStringLiteral("#333333"), 12);
    return head;
}

QLabel *refundBadge(QWidget *content, const QString &refundState, int y)
{
    const RefundBadge badge = train::refundBadge(refundState);
    if (badge == RefundBadge::None)
        return nullptr;
    const int W = platform::Screen::width();
    const bool applied = badge == RefundBadge::Applied;
    // On a screen 375 wide an applied refund gets 75 at x 285, the other badge 60 at x 300.
    const int width = qRound(W * (applied ? 0.2 : 0.16));
    QLabel *label = orders::label(content, QRect(W - 15 - width, y, width, 16), refundState, QStringLiteral("#FFFFFF"),
                                  12, Qt::AlignCenter);
    // setStyleSheet() replaces the whole sheet, so the label's own style is put in front again.
    label->setStyleSheet(label->styleSheet()
                         + QStringLiteral(" background-color: %1;")
                               .arg(applied ? QStringLiteral("#fd8231") : orders::standardRed().name()));
    return label;
}

QLabel *seatLabel(QWidget *content, const QString &seat, const QString &seatName, int right)
{
    const int width = orders::textWidth(seat, 14) + 2;
    QLabel *label = orders::label(content, QRect(right - width, 15, width, 18), QString(), QStringLiteral("#333333"),
                                  14, Qt::AlignRight | Qt::AlignVCenter);
    // The split goes by length alone, so seat must begin with seatName; a seatName longer than
    // seat turns the whole text grey.
    platform::RichText::apply(
        label,
        {{seat.left(seatName.size()), QColor(QStringLiteral("#6d6d6d")), orders::scaled(12), true},
         {seat.mid(seatName.size())}});
    label->setAccessibleName(seat);
    return label;
}

} // namespace train
