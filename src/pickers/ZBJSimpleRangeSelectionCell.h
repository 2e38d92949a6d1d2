/*
 * Declares a day cell whose look follows from three stored values, date, style and state, each
 * changed through a setter that updates the child labels at once. The background colour is derived
 * from the state and kept for painting.
 */
#pragma once

#include "platform/CollectionView.h"

#include <QDate>

class QLabel;

enum ZBJRangeCellState {
    RangeCellEmpty = 0,
    RangeCellDisabled = 1,
    RangeCellNormal = 2,
    RangeCellBeforeStart = 3,
    RangeCellStart = 4,
    RangeCellInRange = 5,
    RangeCellEnd = 6,
};

// A day of the hotel-detail stay calendar, with its "入住"/"退房" mark.
class ZBJSimpleRangeSelectionCell : public platform::CollectionViewCell
{
    Q_OBJECT
public:
    explicit ZBJSimpleRangeSelectionCell(QWidget *parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    int cellState() const { return m_state; }
    void setCellState(int state);
    int cellStyle() const { return m_style; }
    // Style 1 selects the smaller fonts and their spacing; other values give the larger ones.
    void setCellStyle(int style);
    QLabel *dateLabel = nullptr;
    QLabel *stateLabel = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layout(int W, int H);

    QDate m_date;
    int m_state = RangeCellEmpty;
    int m_style = 0;
    QColor m_background = Qt::transparent;
};
