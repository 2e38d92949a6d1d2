/*
 * Turns three wheel positions into a date and back. The positions are offsets from FirstYear,
 * month 1 and day 1, and the date is kept nowhere else. A turn of the year or month wheel refits
 * the day wheel before the new date is reported.
 */
#include "DateWheel.h"

#include "WheelColumn.h"
#include "platform/Clock.h"

namespace ui {

namespace {

QStringList numbered(int first, int last, int width, const QString &unit)
{
    QStringList texts;
    // Numbers are padded with zeros to the width: 1 with width 2 and "月" gives "01月".
    for (int n = first; n <= last; ++n)
        texts << QStringLiteral("%1%2").arg(n, width, 10, QLatin1Char('0')).arg(unit);
    return texts;
}

} // namespace

DateWheel::DateWheel(QWidget *parent)
    : QWidget(parent)
    , m_year(new WheelColumn(this))
    , m_month(new WheelColumn(this))
    , m_day(new WheelColumn(this))
{
    m_year->setItems(numbered(FirstYear, LastYear, 4, QStringLiteral("年")));
    m_month->setItems(numbered(1, 12, 2, QStringLiteral("月")));
    const auto changed = [this] {
        const QSignalBlocker quiet(m_day); // one change reported, not two
        fillDays();
        emit dateChanged(date());
    };
    connect(m_year, &WheelColumn::currentIndexChanged, this, changed);
    connect(m_month, &WheelColumn::currentIndexChanged, this, changed);
    connect(m_day, &WheelColumn::currentIndexChanged, this, [this] { emit dateChanged(date()); });
    // The day wheel has been given no items up to here; setDate fills it by way of fillDays.
    setDate(platform::Clock::today());
}

QDate DateWheel::date() const
{
    return QDate(FirstYear + m_year->currentIndex(), 1 + m_month->currentIndex(), 1 + m_day->currentIndex());
}

void DateWheel::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    // With all three wheels silenced, one call reports one change, from the emit at the end.
    const QSignalBlocker year(m_year), month(m_month), day(m_day);
    m_year->setCurrentIndex(date.year() - FirstYear);
    m_month->setCurrentIndex(date.month() - 1);
    // Must follow the year and month, which it reads, and precede the day: the 31st has no row
    // while the wheel still holds a 30-day month.
    fillDays();
    m_day->setCurrentIndex(date.day() - 1);
    emit dateChanged(this->date());
}

void DateWheel::setDate(const QDateTime &date)
{
    setDate(date.toLocalTime().date());
}

void DateWheel::fillDays()
{
    const QDate first(FirstYear + m_year->currentIndex(), 1 + m_month->currentIndex(), 1);
    // Months of equal length keep the rows as they are, so going from July to August leaves the
    // day wheel untouched.
    if (m_day->count() != first.daysInMonth())
        m_day->setItems(numbered(1, first.daysInMonth(), 2, QStringLiteral("日")));
}

void DateWheel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout(width(), height());
}

void DateWheel::layout(int W, int H)
{
    const int yearWidth = W * 2 / 5;
    const int otherWidth = (W - yearWidth) / 2;
    m_year->setGeometry(0, 0, yearWidth, H);
    m_month->setGeometry(yearWidth, 0, otherWidth, H);
    // The day wheel takes what rounding leaves over: a width of 375 splits into 150, 112 and 113.
    m_day->setGeometry(yearWidth + otherWidth, 0, W - yearWidth - otherWidth, H);
}

} // namespace ui
