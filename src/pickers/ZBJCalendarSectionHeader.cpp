/*
 * Shows a month title with the year beside it and a short rule below. Both setters end in layout,
 * because the year's position depends on the month's text width, so they can be called in either
 * order.
 */
#include "ZBJCalendarSectionHeader.h"

#include "platform/Fonts.h"

#include <QLabel>

ZBJCalendarSectionHeader::ZBJCalendarSectionHeader(QWidget *parent)
    : platform::CollectionReusableView(parent)
    , yearLabel(new QLabel(this))
    , monthLabel(new QLabel(this))
    , bottomLine(new QWidget(this))
{
    monthLabel->setFont(platform::Fonts::system(22));
    yearLabel->setFont(platform::Fonts::system(10));
    yearLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bottomLine->setStyleSheet(QStringLiteral("background: rgb(230, 230, 233); border-radius: 1px;"));
}

void ZBJCalendarSectionHeader::setYear(int year)
{
    m_year = year;
    yearLabel->setText(QString::number(year));
    layout();
}

void ZBJCalendarSectionHeader::setMonth(int month)
{
    m_month = month;
    monthLabel->setText(QStringLiteral("%1月").arg(month));
    layout();
}

void ZBJCalendarSectionHeader::layout()
{
    // Measures the text first, since "12月" is wider than "1月" and pushes the year right.
    monthLabel->adjustSize();
    monthLabel->setGeometry(13, 25, monthLabel->width(), 20);
    const QRect m = monthLabel->geometry();
    // With the month spanning 25 to 45, the year sits from 34 to 43 and the rule starts at 56.
    yearLabel->setGeometry(m.x() + m.width() + 3, m.y() + m.height() - 2 - 9, 100, 9);
    bottomLine->setGeometry(m.x(), m.y() + m.height() + 11, 30, 2);
}
