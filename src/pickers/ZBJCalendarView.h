#pragma once

#include "ZBJCalendarDataSource.h"
#include "ZBJCalendarDelegate.h"
#include "ZBJCalendarWeekView.h"
#include "platform/CollectionView.h"
#include "platform/ColorView.h"

#include <QDate>
#include <QMarginsF>
#include <QPointer>
#include <QWidget>

// A month-grid calendar between a first and a last date under a weekday
// row: one section per month, seven columns from Sunday. The data source
// draws every day; the delegate hears taps.
class ZBJCalendarView : public platform::ColorView,
                        public platform::CollectionViewDataSource,
                        public platform::CollectionViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(qreal gridOffset READ gridOffset WRITE setGridOffset)
public:
    enum SelectionMode { CalendarSelectionNone = 0, CalendarSelectionSingle = 1, CalendarSelectionMultiple = 2 };

    explicit ZBJCalendarView(QWidget *parent = nullptr);

    ZBJCalendarDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(ZBJCalendarDataSource *dataSource);
    ZBJCalendarDelegate *delegate = nullptr;
    QDate firstDate;
    QDate lastDate;
    int selectionMode = CalendarSelectionMultiple;
    bool allowsSelection = true;
    int headStyle = 0;
    QMarginsF contentInsets;
    qreal minimumLineSpacing = 0;
    qreal weekViewHeight = 46;
    qreal sectionHeaderHeight = 52;
    qreal sectionFooterHeight = 13;
    qreal cellScale = 0;

    ZBJCalendarWeekView *weekView() const { return m_weekView; }
    platform::CollectionView *collectionView() const { return m_collectionView; }

    void registerCellClass(const QString &identifier, platform::CollectionView::Factory factory);
    void registerSectionHeader(const QString &identifier, platform::CollectionView::Factory factory);
    void registerSectionFooter(const QString &identifier, platform::CollectionView::Factory factory);
    void reloadData();
    platform::CollectionViewCell *cellAtDate(const QDate &date) const;
    // The data source configures again the shown cells of these days / of
    // these days' months (with their headers and footers); others are
    // configured as they come into view.
    void reloadItemsAtDates(const QList<QDate> &dates);
    void reloadItemsAtMonths(const QList<QDate> &months);

    // The scroll position inside the insets: (0, 0) shows the first month's top.
    QPointF contentOffset() const;
    void setContentOffset(const QPointF &offset, bool animated = false);
    QSizeF contentSize() const;
    // The column width after the side insets were adjusted to a multiple of 7.
    qreal columnWidth() const { return m_column; }
    QMarginsF adjustedInsets() const { return m_insets; }

    int numberOfSections(platform::CollectionView *) override;
    int numberOfItemsInSection(platform::CollectionView *collectionView, int section) override;
    platform::CollectionViewCell *cellForItemAtIndexPath(platform::CollectionView *collectionView,
                                                         const platform::IndexPath &indexPath) override;
    platform::CollectionReusableView *viewForSupplementaryElement(platform::CollectionView *collectionView,
                                                                  platform::CollectionViewLayoutAttributes::Kind kind,
                                                                  int section) override;
    void didSelectItemAtIndexPath(platform::CollectionView *collectionView,
                                  const platform::IndexPath &indexPath) override;

    QDate dateAtIndexPath(const platform::IndexPath &indexPath) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout(int W, int H);
    void reconfigure(const platform::IndexPath &indexPath);
    qreal gridOffset() const;
    void setGridOffset(qreal y);

    ZBJCalendarDataSource *m_dataSource = nullptr;
    ZBJCalendarWeekView *m_weekView;
    platform::CollectionView *m_collectionView;
    platform::CollectionViewFlowLayout *m_layout;
    QString m_cellIdentifier;
    QString m_headerIdentifier;
    QString m_footerIdentifier;
    qreal m_column = 0;
    QMarginsF m_insets;
};
