#pragma once

#include "platform/CollectionView.h"

class QLabel;

// A month's header: "12月" large with the year small beside it.
class ZBJCalendarSectionHeader : public platform::CollectionReusableView
{
    Q_OBJECT
public:
    explicit ZBJCalendarSectionHeader(QWidget *parent = nullptr);

    int year() const { return m_year; }
    int month() const { return m_month; }
    void setYear(int year);
    void setMonth(int month);
    QLabel *yearLabel = nullptr;
    QLabel *monthLabel = nullptr;
    QWidget *bottomLine = nullptr;

private:
    void layout();

    int m_year = 0;
    int m_month = 0;
};
