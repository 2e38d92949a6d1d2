#pragma once

#include "platform/CollectionView.h"

// Seven days a row under each month's header; the header of the month in
// view stays at the top until the next month's header pushes it away.
class CalendarMonthCollectionViewLayout : public platform::CollectionViewFlowLayout
{
public:
    // Sized for a screen of width SW and height SH.
    CalendarMonthCollectionViewLayout(int SW, int SH);

    QList<Attributes> layoutAttributesForElementsInRect(const QRectF &rect) const override;
    bool shouldInvalidateLayoutForBoundsChange(const QRectF &) const override { return true; }
};
