#pragma once

#include <QString>
#include <QtGlobal>

// Told the day the user confirmed in a date wheel pop-up.
class UWDatePickerViewDelegate
{
public:
    virtual ~UWDatePickerViewDelegate() = default;
    // date is "yyyy-MM-dd"; type is what the opener set on the pop-up.
    virtual void getSelectDate(const QString &date, qint32 type) = 0;
};
