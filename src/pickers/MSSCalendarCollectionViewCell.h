#pragma once

#include "MSSCircleLabel.h"
#include "platform/CollectionView.h"

class QLabel;

// One day of the range calendar: number (or festival) and lunar day name.
class MSSCalendarCollectionViewCell : public platform::CollectionViewCell
{
    Q_OBJECT
public:
    explicit MSSCalendarCollectionViewCell(QWidget *parent = nullptr);

    MSSCircleLabel *dateLabel = nullptr;
    QLabel *subLabel = nullptr;
    bool isSelected() const { return dateLabel->isSelected(); }
    void setIsSelected(bool selected) { dateLabel->setIsSelected(selected); }
    // Whether a tap on the cell chooses its day.
    bool acceptsTaps = false;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout(int W, int H, int SW);
};
