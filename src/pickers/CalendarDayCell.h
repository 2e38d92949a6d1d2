#pragma once

#include "CalendarDayModel.h"
#include "platform/CollectionView.h"

#include <memory>

class QLabel;

// A day of the single-date calendar: number or label, lunar day name, and
// the mark behind the chosen day.
class CalendarDayCell : public platform::CollectionViewCell
{
    Q_OBJECT
public:
    explicit CalendarDayCell(QWidget *parent = nullptr);

    std::shared_ptr<CalendarDayModel> model() const { return m_model; }
    void setModel(const std::shared_ptr<CalendarDayModel> &model);
    void hidden_YES();
    void hidden_NO();

    QLabel *dayLabel() const { return m_dayLabel; }
    QLabel *lunarLabel() const { return m_lunarLabel; }
    QLabel *checkImage() const { return m_checkImage; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout(int W, int H);

    std::shared_ptr<CalendarDayModel> m_model;
    QLabel *m_checkImage;
    QLabel *m_dayLabel;
    QLabel *m_lunarLabel;
};
