/*
 * Sets number, date and route side by side on one line, each starting where the measured text
 * before it ends.
 */
#include "orderPathView.h"

#include "OrderCellKit.h"

#include <QLabel>

orderPathView::orderPathView(const QRect &frame, const QString &number, const QString &date, const QString &route,
                             QWidget *parent)
    : QWidget(parent)
{
    using namespace orders::kit;
    setGeometry(frame);
    const int numberWidth = textWidth(number, 14) + 2;
    numPathLab = label(this, QRect(15, 0, numberWidth, 18), number, QStringLiteral("#6d6d6d"), 14);
    const int dateLeft = 15 + numberWidth + 5;
    const int dateWidth = textWidth(date, 14) + 2;
    datePathLab = label(this, QRect(dateLeft, 0, dateWidth, 18), date, QStringLiteral("#FD8231"), 14);
    // The route takes what is left: in a frame 300 wide, a number of 60 and a date of 80 put it at
    // 164 with 136 to fill.
    const int routeLeft = dateLeft + dateWidth;
    planPathLab =
        label(this, QRect(routeLeft, 0, qMax(0, frame.width() - routeLeft), 18), route, QStringLiteral("#333333"), 14);
}
