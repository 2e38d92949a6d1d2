/*
 * Lays out a weekday row above a scrolling grid with one section per month, and turns cell
 * positions into dates and back. The grid asks this class for counts, cells, headers and footers;
 * it works out the date and hands the drawing to the data source. Taps and scrolling are passed to
 * the delegate, and no chosen days are kept here. The public settings are plain fields, so after
 * changing them, or registering views, call reloadData to apply them.
 */
#include "ZBJCalendarView.h"

#include "NSDateZBJAddition.h"

#include "platform/Animations.h"

#include <QSet>

#include <cmath>

using namespace NSDateZBJAddition;

ZBJCalendarView::ZBJCalendarView(QWidget *parent)
    : platform::ColorView(Qt::white, parent)
    , m_weekView(new ZBJCalendarWeekView(this))
    , m_layout(new platform::CollectionViewFlowLayout)
{
    m_layout->minimumLineSpacing = 0;
    m_layout->minimumInteritemSpacing = 0;
    m_collectionView = new platform::CollectionView(m_layout, this);
    m_collectionView->setBackgroundColor(Qt::white);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    // The delegate is looked up at each signal, so it can be set, replaced or cleared after
    // construction.
    connect(m_collectionView, &platform::CollectionView::contentOffsetChanged, this, [this] {
        if (delegate)
            delegate->scrollViewDidScroll(this);
    });
    connect(m_collectionView, &platform::CollectionView::willBeginDragging, this, [this] {
        if (delegate)
            delegate->scrollViewWillBeginDragging(this);
    });
    connect(m_collectionView, &platform::CollectionView::didEndDragging, this, [this](bool decelerate) {
        if (delegate)
            delegate->scrollViewDidEndDragging(this, decelerate);
    });
}

// Keeps a plain pointer without owning it, so the source must outlive its use here or be cleared
// with null. The weekday callback reads m_dataSource when it runs, which makes it do nothing after
// a clear.
void ZBJCalendarView::setDataSource(ZBJCalendarDataSource *dataSource)
{
    m_dataSource = dataSource;
    if (dataSource)
        m_weekView->setConfigure([this](QLabel *label, int weekday) {
            if (m_dataSource)
                m_dataSource->configureWeekDayLabel(this, label, weekday);
        });
}

void ZBJCalendarView::registerCellClass(const QString &identifier, platform::CollectionView::Factory factory)
{
    m_cellIdentifier = identifier;
    m_collectionView->registerClass(identifier, std::move(factory));
}

void ZBJCalendarView::registerSectionHeader(const QString &identifier, platform::CollectionView::Factory factory)
{
    // A header identifier also switches the header on: while it is empty, layout gives headers no
    // height.
    m_headerIdentifier = identifier;
    m_collectionView->registerClass(identifier, std::move(factory));
}

void ZBJCalendarView::registerSectionFooter(const QString &identifier, platform::CollectionView::Factory factory)
{
    m_footerIdentifier = identifier;
    m_collectionView->registerClass(identifier, std::move(factory));
}

void ZBJCalendarView::reloadData()
{
    // Sizes come first so that the grid reloads with the current insets, scale and heights.
    layout(width(), height());
    m_collectionView->reloadData();
}

void ZBJCalendarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout(width(), height());
}

void ZBJCalendarView::layout(int W, int H)
{
    const qreal rowHeight = weekViewHeight > 0 ? weekViewHeight : 46;
    m_weekView->setGeometry(0, 0, W, int(rowHeight));
    m_collectionView->setGeometry(0, int(rowHeight), W, H - int(rowHeight));

    // Seven columns of whole points: the side insets take up the rest.
    int w = int(W - contentInsets.left() - contentInsets.right());
    // Gives a remainder from 0 to 6 even when the insets exceed the width and w is negative, as %
    // keeps the sign in C++.
    const int g = ((w % 7) + 7) % 7;
    qreal side = contentInsets.left();
    // A small remainder is handed to the sides, a large one is topped up to the next multiple of
    // 7. With no insets, width 360 leaves 3, so the sides get 1.5 and the columns are 51 wide.
    // Width 375 leaves 4, so the sides become -1.5 and the columns are 54.
    if (g >= 1 && g <= 3) {
        side = contentInsets.left() + g / 2.0;
        w -= g;
    } else if (g >= 4) {
        side = contentInsets.left() - (7 - g) / 2.0;
        w += 7 - g;
    }
    m_insets = QMarginsF(side, contentInsets.top(), side, contentInsets.bottom());
    // The weekday row takes the same adjusted insets as the grid, so that its labels line up with
    // the columns.
    m_weekView->contentInsets = m_insets;
    m_column = w / 7.0;
    m_layout->sectionInset = QMarginsF(side, 0, side, 0);
    // Without a scale the cells are square. A scale of 1.2 on a column of 51 gives 61.2, floored
    // to a height of 61.
    m_layout->itemSize = QSizeF(m_column, cellScale > 0 ? std::floor(m_column * cellScale) : m_column);
    m_layout->minimumLineSpacing = minimumLineSpacing > 0 ? minimumLineSpacing : 0;
    m_layout->headerReferenceSize =
        QSizeF(W, m_headerIdentifier.isEmpty() ? 0 : (sectionHeaderHeight > 0 ? sectionHeaderHeight : 52));
    m_layout->footerReferenceSize =
        QSizeF(W, m_footerIdentifier.isEmpty() ? 0 : (sectionFooterHeight > 0 ? sectionFooterHeight : 13));
}

int ZBJCalendarView::numberOfSections(platform::CollectionView *)
{
    // Unset or reversed dates give an empty grid, which also keeps the per-section date arithmetic
    // from running on them. Equal dates are accepted.
    if (!firstDate.isValid() || !lastDate.isValid() || lastDate < firstDate)
        return 0;
    return numberOfMonthsFromDate(firstDate, lastDate);
}

int ZBJCalendarView::numberOfItemsInSection(platform::CollectionView *, int section)
{
    const QDate first = dateForFirstDayInSection(section, firstDate);
    const QDate last = lastDateOfMonth(first);
    // With headStyle 1 the first month begins at firstDate's week. For firstDate on Monday the
    // 20th of a 30-day month ending on a Thursday, that is 1 blank, 11 days and 2 blanks, or 14
    // cells.
    if (headStyle == 1 && section == 0)
        return weekday(firstDate) - 1 + int(firstDate.daysTo(last)) + 1 + (7 - weekday(last));
    // Blanks before the 1st and after the last day fill whole weeks. A 30-day month from Wednesday
    // to Thursday has 3 + 30 + 2 = 35 cells.
    return weekday(first) - 1 + first.daysInMonth() + (7 - weekday(last));
}

QDate ZBJCalendarView::dateAtIndexPath(const platform::IndexPath &indexPath) const
{
    if (headStyle == 1 && indexPath.section == 0) {
        // Rows count from the start of firstDate's week, and days outside firstDate to the month's
        // end come back invalid as blanks. If firstDate is Monday the 20th and the month has 30
        // days, row 0 is blank, row 1 is the 20th and row 11 the 30th.
        const QDate date = firstDateOfWeek(firstDate).addDays(indexPath.row);
        if (date > lastDateOfMonth(firstDate) || date.month() != firstDate.month() || date < firstDate)
            return {};
        return date;
    }
    // The namespace is spelled out because the unqualified name would find this member function
    // instead.
    return NSDateZBJAddition::dateAtIndexPath(indexPath.section, indexPath.row, firstDate);
}

platform::CollectionViewCell *ZBJCalendarView::cellForItemAtIndexPath(platform::CollectionView *collectionView,
                                                                      const platform::IndexPath &indexPath)
{
    auto *cell = qobject_cast<platform::CollectionViewCell *>(collectionView->dequeueReusableView(m_cellIdentifier));
    if (cell && m_dataSource)
        m_dataSource->configureCell(this, cell, dateAtIndexPath(indexPath));
    return cell;
}

platform::CollectionReusableView *ZBJCalendarView::viewForSupplementaryElement(
    platform::CollectionView *collectionView, platform::CollectionViewLayoutAttributes::Kind kind, int section)
{
    const bool header = kind == platform::CollectionViewLayoutAttributes::Kind::Header;
    const QString identifier = header ? m_headerIdentifier : m_footerIdentifier;
    if (identifier.isEmpty())
        return nullptr;
    platform::CollectionReusableView *view = collectionView->dequeueReusableView(identifier);
    if (view && m_dataSource) {
        const QDate first = dateForFirstDayInSection(section, firstDate);
        // The header is given the first day of its month and the footer the last.
        if (header)
            m_dataSource->configureSectionHeaderView(this, view, first);
        else
            m_dataSource->configureSectionFooterView(this, view, lastDateOfMonth(first));
    }
    return view;
}

void ZBJCalendarView::didSelectItemAtIndexPath(platform::CollectionView *collectionView,
                                               const platform::IndexPath &indexPath)
{
    if (!allowsSelection || selectionMode == CalendarSelectionNone)
        return;
    // A tapped blank cell yields an invalid date, and shouldSelectDate is asked about that too, so
    // a delegate has to handle it.
    const QDate date = dateAtIndexPath(indexPath);
    if (delegate && !delegate->shouldSelectDate(this, date))
        return;
    if (delegate)
        delegate->didSelectDate(this, date, collectionView->cellForItemAtIndexPath(indexPath));
}

platform::CollectionViewCell *ZBJCalendarView::cellAtDate(const QDate &date) const
{
    const auto path = indexPathAtDate(date, firstDate);
    return m_collectionView->cellForItemAtIndexPath({path.first, path.second});
}

// Fills the existing cell in place, without dequeuing another; a position that has no cell is
// skipped.
void ZBJCalendarView::reconfigure(const platform::IndexPath &indexPath)
{
    if (platform::CollectionViewCell *cell = m_collectionView->cellForItemAtIndexPath(indexPath); cell && m_dataSource)
        m_dataSource->configureCell(this, cell, dateAtIndexPath(indexPath));
}

void ZBJCalendarView::reloadItemsAtDates(const QList<QDate> &dates)
{
    for (const QDate &date : dates) {
        if (!date.isValid())
            continue;
        const auto path = indexPathAtDate(date, firstDate);
        const platform::IndexPath indexPath{path.first, path.second};
        if (headStyle == 1 && path.first == 0) {
            // The first month starts at firstDate's week: find its cell by date.
            for (const platform::IndexPath &shown : m_collectionView->indexPathsForVisibleItems())
                if (shown.section == 0 && dateAtIndexPath(shown) == date)
                    reconfigure(shown);
            continue;
        }
        reconfigure(indexPath);
    }
}

void ZBJCalendarView::reloadItemsAtMonths(const QList<QDate> &months)
{
    // A set, so that several days of one month refresh it once.
    QSet<int> sections;
    for (const QDate &month : months)
        if (month.isValid())
            sections.insert(indexPathAtDate(firstDateOfMonth(month), firstDate).first);
    for (const platform::IndexPath &shown : m_collectionView->indexPathsForVisibleItems())
        if (sections.contains(shown.section))
            reconfigure(shown);
    // reconfigure tests the data source itself, but the header and footer calls below use it
    // directly.
    if (!m_dataSource)
        return;
    for (int section : std::as_const(sections)) {
        const QDate first = dateForFirstDayInSection(section, firstDate);
        using Kind = platform::CollectionViewLayoutAttributes::Kind;
        if (auto *header = m_collectionView->supplementaryView(Kind::Header, section))
            m_dataSource->configureSectionHeaderView(this, header, first);
        if (auto *footer = m_collectionView->supplementaryView(Kind::Footer, section))
            m_dataSource->configureSectionFooterView(this, footer, lastDateOfMonth(first));
    }
}

QPointF ZBJCalendarView::contentOffset() const
{
    return m_collectionView->contentOffset();
}

void ZBJCalendarView::setContentOffset(const QPointF &offset, bool animated)
{
    // The name must match the Q_PROPERTY in the header, through which the animation moves the
    // grid. Just the vertical part is used, as setGridOffset holds x at 0.
    platform::Animations::animate(animated, this, "gridOffset", offset.y());
}

QSizeF ZBJCalendarView::contentSize() const
{
    return m_collectionView->contentSize();
}

qreal ZBJCalendarView::gridOffset() const
{
    return m_collectionView->contentOffset().y();
}

void ZBJCalendarView::setGridOffset(qreal y)
{
    m_collectionView->setContentOffset(QPointF(0, y));
}
