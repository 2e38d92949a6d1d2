#pragma once

#include "platform/CollectionView.h"

#include <QPointer>
#include <QStringList>

class QLabel;

// A month's title over the seven weekday names, Sunday first.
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

private:
    QList<QLabel *> weekdayLabels() const;
    void layout(int SW, int SH);
};
