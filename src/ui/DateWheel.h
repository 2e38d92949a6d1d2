#pragma once

#include <QDate>
#include <QDateTime>
#include <QWidget>

namespace ui {

class WheelColumn;

// A date picker of three wheels: year, month and day. The day wheel always
// holds the days of the chosen month, so turning to a shorter month or out
// of a leap year moves the day to the month's last.
class DateWheel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FirstYear = 1900;
    static constexpr int LastYear = 2100;

    explicit DateWheel(QWidget *parent = nullptr);

    QDate date() const;
    // Starts on today. An invalid date is ignored; years outside the wheel are clamped.
    void setDate(const QDate &date);
    // The calendar day of the moment in the device's time zone.
    void setDate(const QDateTime &date);

    WheelColumn *yearWheel() const { return m_year; }
    WheelColumn *monthWheel() const { return m_month; }
    WheelColumn *dayWheel() const { return m_day; }

signals:
    void dateChanged(const QDate &date);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillDays();
    void layout(int W, int H);

    WheelColumn *m_year;
    WheelColumn *m_month;
    WheelColumn *m_day;
};

} // namespace ui
