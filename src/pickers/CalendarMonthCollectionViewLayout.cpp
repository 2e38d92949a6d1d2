/*
 * Keeps month headers pinned while the grid scrolls. The constructor derives the flow metrics from
 * the screen size. A query for a rectangle then takes the base class's attributes, adds headers
 * missing for sections with cells in it, and shifts headers by the current content offset. The
 * result is right for that offset only, which is why a bounds change has to invalidate the layout.
 */
#include "CalendarMonthCollectionViewLayout.h"

#include <QSet>

#include <algorithm>

CalendarMonthCollectionViewLayout::CalendarMonthCollectionViewLayout(int SW, int SH)
{
    headerReferenceSize = QSizeF(SW, (SH - 64) * 0.15625);
    itemSize = QSizeF(SW / 7.0, SW * 0.21875);
    minimumLineSpacing = 0;
    minimumInteritemSpacing = 0;
    sectionInset = QMarginsF();
}

QList<CalendarMonthCollectionViewLayout::Attributes> CalendarMonthCollectionViewLayout::
    layoutAttributesForElementsInRect(const QRectF &rect) const
{
    QList<Attributes> attributes = CollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    QSet<int> withCells;
    QSet<int> withHeaders;
    for (const Attributes &a : attributes) {
        if (a.kind == Attributes::Kind::Cell)
            withCells.insert(a.indexPath.section);
        else if (a.kind == Attributes::Kind::Header)
            withHeaders.insert(a.indexPath.section);
    }
    for (int section : withCells) {
        if (!withHeaders.contains(section))
            if (auto header = layoutAttributesForHeader(section))
                attributes.append(*header);
    }
    const qreal top = collectionView() ? collectionView()->contentOffset().y() : 0;
    for (Attributes &a : attributes) {
        if (a.kind != Attributes::Kind::Header)
            continue;
        const int section = a.indexPath.section;
        const qreal hh = a.frame.height();
        const int items = collectionView() ? collectionView()->numberOfItemsInSection(section) : 0;
        // With no items both limits are the header's own bottom, so the clamp below returns its
        // original top.
        qreal firstTop = a.frame.bottom();
        qreal lastBottom = a.frame.bottom();
        if (items > 0) {
            firstTop = layoutAttributesForItemAtIndexPath({section, 0})->frame.top();
            lastBottom = layoutAttributesForItemAtIndexPath({section, items - 1})->frame.bottom();
        }
        // For a header 80 high, cells from 80 to 480: offset -20 gives 0, offset 200 gives 200,
        // and offset 450 gives 400, so the header leaves with its last row.
        const qreal y = std::min(std::max(top, firstTop - hh), lastBottom - hh);
        a.frame.moveTop(y);
        a.zIndex = 1024;
    }
    return attributes;
}
