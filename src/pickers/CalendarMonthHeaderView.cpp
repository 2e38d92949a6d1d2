/*
 * Builds and places the contents of a month header: a translucent band, a title and seven weekday
 * labels. The constructor creates the labels first, since the naming, colouring and placing steps
 * reach them through weekdayLabels. Label positions come from the screen size and are set once,
 * while the band follows the view's own size on each resize.
 */
#include "CalendarMonthHeaderView.h"

#include "CalendarColors.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"

#include <QLabel>

// The band is created before the labels, and Qt stacks later siblings above earlier ones, so it
// stays behind the text.
CalendarMonthHeaderView::CalendarMonthHeaderView(QWidget *parent)
    : platform::CollectionReusableView(parent)
    , m_band(new platform::ColorView(QColor(255, 255, 255, 204), this))
{
    const int SW = platform::Screen::width();
    masterLabel = new QLabel(this);
    masterLabel->setAlignment(Qt::AlignCenter);
    masterLabel->setFont(platform::Fonts::named(QStringLiteral("HelveticaNeue"), SW * 0.045333));
    pickers::setTextColor(masterLabel, pickers::calendarTeal());
    QList<QPointer<QLabel> *> labelSlots = {&day1OfTheWeekLabel, &day2OfTheWeekLabel, &day3OfTheWeekLabel,
                                            &day4OfTheWeekLabel, &day5OfTheWeekLabel, &day6OfTheWeekLabel,
                                            &day7OfTheWeekLabel};
    for (QPointer<QLabel> *slot : labelSlots) {
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(platform::Fonts::named(QStringLiteral("HelveticaNeue-Light"), SW * 0.04));
        *slot = label;
    }
    updateWithDayNames({"日", "一", "二", "三", "四", "五", "六"});
    const auto labels = weekdayLabels();
    for (int i = 0; i < labels.size(); ++i)
        pickers::setTextColor(labels[i], i == 0 || i == 6 ? QColor(Qt::red) : pickers::calendarTeal());
    layout(SW, platform::Screen::height());
}

// The order here is the column order: names, weekend colours and positions go by index in this
// list.
QList<QLabel *> CalendarMonthHeaderView::weekdayLabels() const
{
    return {day1OfTheWeekLabel, day2OfTheWeekLabel, day3OfTheWeekLabel, day4OfTheWeekLabel,
            day5OfTheWeekLabel, day6OfTheWeekLabel, day7OfTheWeekLabel};
}

void CalendarMonthHeaderView::updateWithDayNames(const QStringList &names)
{
    const auto labels = weekdayLabels();
    // Stops at the shorter list: surplus names are ignored, and labels past a short list keep
    // their text.
    for (int i = 0; i < names.size() && i < labels.size(); ++i)
        labels[i]->setText(names[i]);
}

void CalendarMonthHeaderView::resizeEvent(QResizeEvent *event)
{
    platform::CollectionReusableView::resizeEvent(event);
    m_band->setGeometry(rect());
}

void CalendarMonthHeaderView::layout(int SW, int SH)
{
    masterLabel->setGeometry(
        QRectF(SW * 0.03125, (SH - 64) * 0.02403846, SW * 0.9375, (SH - 64) * 0.07211538).toRect());
    const qreal w = SW * 0.125;
    const qreal gap = SW * 0.015625;
    qreal x = gap;
    const auto labels = weekdayLabels();
    // On a screen 320 wide, w is 40 and gap is 5, so labels start at 5, 50, 95 and on to 275, the
    // last ending at 315.
    for (int i = 0; i < labels.size(); ++i) {
        labels[i]->setGeometry(QRectF(x, SW * 0.140625, w, SW * 0.0625).toRect());
        x += i == 5 ? w + 5 : w + gap;
    }
}
