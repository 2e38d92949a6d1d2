/*
 * Draws one day of a calendar grid from a shared day record. setModel() does the main work: it
 * hides everything for a filler, and otherwise sets the texts, the accessibility state, the colour
 * and the mark from the record's style. As cells are reused, it has to undo whatever the previous
 * record left behind.
 */
#include "CalendarDayCell.h"

#include "CalendarColors.h"
#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/Images.h"

#include <QLabel>

CalendarDayCell::CalendarDayCell(QWidget *parent)
    : platform::CollectionViewCell(parent)
    , m_checkImage(new QLabel(this))
    , m_dayLabel(new QLabel(this))
    , m_lunarLabel(new QLabel(this))
{
    m_checkImage->setScaledContents(true);
    m_checkImage->setPixmap(platform::Images::named(QStringLiteral("chack")));
    m_checkImage->hide();
    m_dayLabel->setAlignment(Qt::AlignCenter);
    m_dayLabel->setFont(platform::Fonts::system(14));
    m_lunarLabel->setAlignment(Qt::AlignCenter);
    QFont lunarFont = platform::Fonts::system(10);
    lunarFont.setBold(true);
    m_lunarLabel->setFont(lunarFont);
    pickers::setTextColor(m_lunarLabel, Qt::lightGray);
}

void CalendarDayCell::resizeEvent(QResizeEvent *event)
{
    platform::CollectionViewCell::resizeEvent(event);
    layout(width(), height());
}

void CalendarDayCell::layout(int W, int H)
{
    // Mark and day label share the same top and height, W - 10, so the text is centred on the
    // mark. At W = 50 the mark is a 40 by 40 square at (5, 15).
    m_checkImage->setGeometry(5, 15, W - 10, W - 10);
    m_dayLabel->setGeometry(0, 15, W, W - 10);
    m_lunarLabel->setGeometry(0, H - 15, W, 13);
}

void CalendarDayCell::hidden_YES()
{
    m_dayLabel->hide();
    m_lunarLabel->hide();
    m_checkImage->hide();
}

// Leaves the mark alone, since showing the labels does not mean that the day is chosen; setModel()
// decides that.
void CalendarDayCell::hidden_NO()
{
    m_dayLabel->show();
    m_lunarLabel->show();
}

void CalendarDayCell::setModel(const std::shared_ptr<CalendarDayModel> &model)
{
    // The record is shared, but its style is read only in this call. After a change to the record,
    // setModel() must run again for the cell to show it.
    m_model = model;
    if (!model || model->style == DayStyleEmpty) {
        platform::Accessibility::setChoice(this, std::nullopt); // a reused cell may have been a day
        hidden_YES();
        return;
    }
    hidden_NO();
    // A label takes the place of the number: 1 October reads "国庆节" rather than "1".
    const QString text = model->holiday.isEmpty() ? QString::number(model->day) : model->holiday;
    m_lunarLabel->setText(model->Chinese_calendar);
    // Clears the mark of an earlier record; only the selected style below brings it back.
    m_checkImage->hide();
    // Every day that can be chosen reads as a choice, the chosen one as checked.
    platform::Accessibility::setChoice(
        this,
        model->style == DayStyleUnavailable
            ? std::nullopt
            : std::optional(platform::Accessibility::Choice{model->style == DayStyleSelected, true}));
    switch (model->style) {
    case DayStyleUnavailable:
        m_dayLabel->setText(text);
        pickers::setTextColor(m_dayLabel, Qt::lightGray);
        break;
    case DayStyleWeekday:
        m_dayLabel->setText(text);
        pickers::setTextColor(m_dayLabel, model->holiday.isEmpty() ? pickers::calendarTeal() : QColor(255, 165, 0));
        break;
    case DayStyleWeekend:
        m_dayLabel->setText(text);
        pickers::setTextColor(m_dayLabel, model->holiday.isEmpty() ? QColor(Qt::red) : QColor(255, 165, 0));
        break;
    case DayStyleSelected:
        // The chosen day shows its number even when it has a label.
        m_dayLabel->setText(QString::number(model->day));
        pickers::setTextColor(m_dayLabel, Qt::white);
        m_checkImage->show();
        // Keeps the mark behind the labels, so the white number stays readable on it.
        m_checkImage->lower();
        break;
    default:
        break;
    }
}
