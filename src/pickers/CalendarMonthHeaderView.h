#pragma once

#include "platform/CollectionView.h"

#include <QPointer>
#include <QStringList>

class QLabel;

namespace platform {
class ColorView;
}

// A month's title over the seven weekday names, Sunday first, on a band of
// four-fifths white.
class CalendarMonthHeaderView : public platform::CollectionReusableView
{
    Q_OBJECT
public:
    explicit CalendarMonthHeaderView(QWidget *parent = nullptr);

    QPointer<QLabel> masterLabel;
    QPointer<QLabel> day1OfTheWeekLabel;
    QPointer<QLabel> day2OfTheWeekLabel;
    QPointer<QLabel> day3OfTheWeekLabel;
    QPointer<QLabel> day4OfTheWeekLabel;
    QPointer<QLabel> day5OfTheWeekLabel;
    QPointer<QLabel> day6OfTheWeekLabel;
    QPointer<QLabel> day7OfTheWeekLabel;

    // Up to seven names into the weekday titles; an empty list changes nothing.
    void updateWithDayNames(const QStringList &names);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QLabel *> weekdayLabels() const;
    void layout(int SW, int SH);

    platform::ColorView *m_band;
};
