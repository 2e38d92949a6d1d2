/*
 * Shows a scrolling list that keeps cells only for rows in or near the view. A reload asks the
 * data source and delegate for counts and heights, and rebuildGeometry turns them into row tops
 * and bottoms. layout works from these and m_offset: it recycles cells that are out of reach, asks
 * for new ones, and places headers, footers and controls. Dragging and the wheel change the offset
 * through setOffset, which lays out again. A reload or layout requested while layout runs is only
 * flagged and is done afterwards.
 */
#include "TableView.h"

#include "Animations.h"
#include "LoadMoreFooter.h"
#include "RefreshControl.h"
#include "ScrollIndicator.h"
#include "TableSectionIndex.h"
#include "TableViewCell.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The row a null cell from the data source is shown with.
const QString EmptyCellIdentifier = QStringLiteral("platform.TableView.empty");
// Recycled cells kept per identifier; more are deleted.
constexpr int PoolLimit = 48;
constexpr qreal PlainTitledHeaderHeight = 22;
constexpr qreal GroupedTitledHeaderHeight = 38;
constexpr qreal GroupedGap = 18;
constexpr qreal WheelPointsPerStep = 60;

// Heights past this are taken as a data source's mistake.
constexpr qreal MaximumHeight = 100000;

bool isUsableHeight(qreal height)
{
    // Negative, infinite and NaN heights count as no answer. Zero is a real answer and makes a row
    // that gets no cell.
    return std::isfinite(height) && height >= 0;
}

qreal sanitizedHeight(qreal height, qreal fallback)
{
    // 250000 is cut to 100000, while -1 gives the fallback.
    return isUsableHeight(height) ? qMin(height, MaximumHeight) : fallback;
}

} // namespace

TableView::TableView(Style style, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_style(style)
    , m_separatorColor(200, 199, 204)
    , m_backgroundColor(style == Style::Grouped ? QColor(235, 235, 235) : QColor(Qt::white))
    , m_sectionIndexColor(0, 122, 255)
    , m_sectionIndex(new TableSectionIndex(viewport()))
    , m_indicator(new ScrollIndicator(viewport()))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true);
    setBackgroundColor(m_backgroundColor);

    ListReading::install(viewport());

    // Stays hidden until updateSectionIndex finds titles to show.
    m_sectionIndex->hide();
    m_sectionIndex->onTouch = [this](int index) { scrollToSectionIndex(index); };
}

TableView::~TableView() = default;

void TableView::setDataSource(TableViewDataSource *dataSource)
{
    m_dataSource = dataSource;
    reloadData();
}

void TableView::setDelegate(TableViewDelegate *delegate)
{
    m_delegate = delegate;
    reloadData();
}

// ---------------------------------------------------------------- changes

void TableView::reloadData()
{
    // layoutRows is walking m_visibleCells while it calls the data source, and a reload would
    // empty that map under it. layout runs the reload once it is done.
    if (m_layingOut) {
        m_reloadPending = true;
        return;
    }
    m_selection.clear();
    hideDeleteConfirmation();
    // Cells go to the pool before the layout below asks for new ones, so the same widgets can be
    // dequeued again.
    recycleAllCells();
    // An empty list stands for all sections. The views are only hidden for now, because the
    // delegate may hand the same widgets back during layout.
    retireSectionViews({});
    rebuildGeometry();
    updateSectionIndex();
    // The limits come from the content height, so the offset is clamped after the geometry is
    // rebuilt.
    m_offset = clampedOffset(m_offset);
    layout();
    deleteRetiredViews();
}

void TableView::reloadRowsAtIndexPaths(const QList<IndexPath> &indexPaths)
{
    // Only rows that have a cell need work here; the others ask the data source when they come
    // into reach. Removing the entry makes layout request a new cell.
    for (const IndexPath &path : indexPaths) {
        const auto found = m_visibleCells.find(path);
        if (found == m_visibleCells.end())
            continue;
        if (found->second)
            recycleCell(found->second);
        m_visibleCells.erase(found);
    }
    reloadKeepingSelection();
}

void TableView::reloadSections(const QList<int> &sections)
{
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end();) {
        if (!sections.contains(it->first.section)) {
            ++it;
            continue;
        }
        if (it->second)
            recycleCell(it->second);
        it = m_visibleCells.erase(it);
    }
    retireSectionViews(sections);
    reloadKeepingSelection();
}

void TableView::insertRowsAtIndexPaths(const QList<IndexPath> &indexPaths)
{
    QList<IndexPath> sorted = indexPaths;
    // Inserted paths count rows as they are after the change, so they are applied from the top
    // down. With row 3 selected and rows 2 and 4 inserted, 3 becomes 4 and then 5; in the reverse
    // order it would stop at 4.
    std::sort(sorted.begin(), sorted.end());
    for (const IndexPath &inserted : sorted)
        for (IndexPath &selected : m_selection)
            if (selected.section == inserted.section && selected.row >= inserted.row)
                ++selected.row;
    // After a shift each cell may stand under the wrong path, so all of them are handed out
    // afresh.
    recycleAllCells();
    reloadKeepingSelection();
}

void TableView::deleteRowsAtIndexPaths(const QList<IndexPath> &indexPaths)
{
    QList<IndexPath> sorted = indexPaths;
    // Deleted paths count rows as they were before the change, so they are applied from the bottom
    // up. With row 5 selected and rows 2 and 4 deleted, 5 becomes 4 and then 3. From the top down,
    // 5 would first become 4 and then be dropped as deleted.
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    for (const IndexPath &deleted : sorted) {
        m_selection.removeAll(deleted);
        for (IndexPath &selected : m_selection)
            if (selected.section == deleted.section && selected.row > deleted.row)
                --selected.row;
    }
    recycleAllCells();
    reloadKeepingSelection();
}

void TableView::reloadKeepingSelection()
{
    // Asked for during a layout, this becomes a full reloadData afterwards, and that one clears
    // the selection.
    if (m_layingOut) {
        m_reloadPending = true;
        return;
    }
    hideDeleteConfirmation();
    rebuildGeometry();
    // Must follow rebuildGeometry, since validity is judged by the new row counts.
    dropInvalidSelection();
    updateSectionIndex();
    m_offset = clampedOffset(m_offset);
    layout();
    refreshSelectionMarks();
    deleteRetiredViews();
}

void TableView::dropInvalidSelection()
{
    m_selection.removeIf([this](const IndexPath &path) { return !isValid(path); });
}

void TableView::refreshSelectionMarks()
{
    // Cells that stayed in place were not configured again by layout, so their marks are brought
    // in line with the selection here.
    for (const auto &[path, cell] : m_visibleCells)
        if (cell)
            cell->setSelected(m_selection.contains(path));
}

int TableView::numberOfRowsInSection(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return 0;
    return m_sections[size_t(section)].rowCount;
}

// ---------------------------------------------------------------- geometry

void TableView::rebuildGeometry()
{
    m_sections.clear();
    m_rowTops.clear();
    m_rowBottoms.clear();
    if (!m_dataSource)
        return;
    // A negative count is treated as none, here and for the rows below.
    const int sectionCount = qMax(0, m_dataSource->numberOfSections(this));
    m_sections.reserve(size_t(sectionCount));
    qreal y = 0;
    for (int s = 0; s < sectionCount; ++s) {
        SectionGeometry section;
        section.top = y;
        // Counts the rows in all earlier sections: sections of 3, 0 and 2 rows start at 0, 3 and
        // 3. flatIndex and indexPathOfFlat both rest on this.
        section.firstRow = int(m_rowTops.size());
        section.rowCount = qMax(0, m_dataSource->numberOfRowsInSection(this, s));
        section.headerHeight = resolvedHeaderHeight(s, m_dataSource->titleForHeaderInSection(this, s));
        y += section.headerHeight;
        for (int r = 0; r < section.rowCount; ++r) {
            // Positions start at 0 at the first section and leave out the table header, so a
            // header that changes height needs a layout but no rebuild. A section header of 22 and
            // two rows of 44 give tops 22 and 66 and bottoms 66 and 110.
            m_rowTops.push_back(y);
            y += resolvedRowHeight({s, r});
            m_rowBottoms.push_back(y);
        }
        section.footerHeight = resolvedFooterHeight(s, m_dataSource->titleForFooterInSection(this, s));
        y += section.footerHeight;
        section.bottom = y;
        m_sections.push_back(section);
    }
}

qreal TableView::resolvedRowHeight(const IndexPath &indexPath) const
{
    const qreal asked =
        m_delegate ? m_delegate->heightForRowAtIndexPath(const_cast<TableView *>(this), indexPath) : AutomaticDimension;
    return sanitizedHeight(asked, m_rowHeight);
}

qreal TableView::resolvedHeaderHeight(int section, const QString &title) const
{
    const qreal asked =
        m_delegate ? m_delegate->heightForHeaderInSection(const_cast<TableView *>(this), section) : AutomaticDimension;
    return resolvedSectionViewHeight(asked, m_sectionHeaderHeight, title);
}

qreal TableView::resolvedFooterHeight(int section, const QString &title) const
{
    const qreal asked =
        m_delegate ? m_delegate->heightForFooterInSection(const_cast<TableView *>(this), section) : AutomaticDimension;
    return resolvedSectionViewHeight(asked, m_sectionFooterHeight, title);
}

// The delegate's height, else the table's, else one fitting the title.
qreal TableView::resolvedSectionViewHeight(qreal asked, qreal tableDefault, const QString &title) const
{
    if (!isUsableHeight(asked))
        asked = tableDefault;
    if (isUsableHeight(asked))
        return qMin(asked, MaximumHeight);
    // Reached when neither the delegate nor the table gives a height. Grouped sections get 38 with
    // a title and 18 without; plain ones get 22 or 0. Footers follow the same rule.
    if (m_style == Style::Grouped)
        return title.isEmpty() ? GroupedGap : GroupedTitledHeaderHeight;
    return title.isEmpty() ? 0 : PlainTitledHeaderHeight;
}

qreal TableView::sectionsTop() const
{
    return m_tableHeaderView ? m_tableHeaderView->height() : 0;
}

qreal TableView::sectionsHeight() const
{
    return m_sections.empty() ? 0 : m_sections.back().bottom;
}

qreal TableView::loadMoreTop() const
{
    return sectionsTop() + sectionsHeight() + (m_tableFooterView ? m_tableFooterView->height() : 0);
}

qreal TableView::contentHeight() const
{
    return loadMoreTop() + (m_loadMoreFooter ? LoadMoreFooter::Height : 0);
}

QSizeF TableView::contentSize() const
{
    return QSizeF(viewport()->width(), contentHeight());
}

qreal TableView::minimumOffset() const
{
    // While a refresh runs, the list may rest above its start, which keeps the control in view.
    return m_refreshControl && m_refreshControl->isRefreshing() ? -RefreshControl::Threshold : 0;
}

qreal TableView::maximumOffset() const
{
    return qMax<qreal>(0, contentHeight() - viewport()->height());
}

qreal TableView::clampedOffset(qreal offset) const
{
    // Content of 900 in a view of 600 allows 0 to 300. Content shorter than the view allows only
    // 0, unless a refresh lowers the minimum.
    return qBound(minimumOffset(), offset, qMax(minimumOffset(), maximumOffset()));
}

bool TableView::isValid(const IndexPath &indexPath) const
{
    return indexPath.row >= 0 && indexPath.row < numberOfRowsInSection(indexPath.section);
}

int TableView::flatIndex(const IndexPath &indexPath) const
{
    // Does not check the path: callers pass one that isValid accepts or that came from the current
    // geometry.
    return m_sections[size_t(indexPath.section)].firstRow + indexPath.row;
}

IndexPath TableView::indexPathOfFlat(int flat) const
{
    // The last section starting at or before the row; empty sections before
    // it share its first row and are skipped by upper_bound.
    const auto after = std::ranges::upper_bound(m_sections, flat, {}, &SectionGeometry::firstRow);
    // With sections starting at 0, 3 and 3, flat row 3 finds the end of the list, and one step
    // back is section 2, row 0. Section 1, which is empty, is passed over.
    const int section = int(after - m_sections.begin()) - 1;
    return {section, flat - m_sections[size_t(section)].firstRow};
}

QRectF TableView::rectForRowAtIndexPath(const IndexPath &indexPath) const
{
    // Callers take the null rectangle as a sign that there is no such row.
    if (!isValid(indexPath))
        return {};
    const int flat = flatIndex(indexPath);
    const qreal top = sectionsTop() + m_rowTops[size_t(flat)];
    return QRectF(0, top, viewport()->width(), m_rowBottoms[size_t(flat)] - m_rowTops[size_t(flat)]);
}

QRectF TableView::rectForSection(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return {};
    const SectionGeometry &geometry = m_sections[size_t(section)];
    return QRectF(0, sectionsTop() + geometry.top, viewport()->width(), geometry.bottom - geometry.top);
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(const QPointF &point) const
{
    const qreal y = point.y() - sectionsTop();
    // Finds the first row whose bottom lies strictly below the point. With bottoms 66 and 110, y
    // 66 belongs to the second row, and a row of height 0 is never hit.
    const auto found = std::ranges::upper_bound(m_rowBottoms, y);
    if (found == m_rowBottoms.end())
        return std::nullopt;
    const int flat = int(found - m_rowBottoms.begin());
    if (y < m_rowTops[size_t(flat)])
        return std::nullopt; // a header or footer
    return indexPathOfFlat(flat);
}

// ---------------------------------------------------------------- layout

int TableView::toViewport(qreal contentY) const
{
    // Callers round both edges and subtract, instead of rounding a height, so neighbours share an
    // edge without a gap. Two rows of 44.5 at offset 0 have edges 0, 45 and 89, and so heights 45
    // and 44.
    return qRound(contentY - m_offset);
}

void TableView::layout()
{
    if (m_layingOut) {
        // A data source or delegate scrolled the table while rows were built.
        m_layoutPending = true;
        return;
    }
    m_layingOut = true;
    // Callbacks may move the offset during a pass, so the window is worked out again in the next
    // one. The limit of three keeps a callback that scrolls every time from looping forever.
    for (int pass = 0; pass < 3; ++pass) {
        m_layoutPending = false;
        // The window reaches past the view by a margin on both sides, and is measured from the
        // first section as the row positions are.
        const qreal top = m_offset - VisibleMargin - sectionsTop();
        const qreal bottom = m_offset + viewport()->height() + VisibleMargin - sectionsTop();
        layoutRows(top, bottom);
        layoutSectionViews(top, bottom);
        layoutChrome();
        if (!m_layoutPending)
            break;
    }
    // Cleared before the pending reload runs, or reloadData would only put itself off again.
    m_layingOut = false;
    if (m_reloadPending) {
        // The data source asked for a reload while it was building rows.
        m_reloadPending = false;
        reloadData();
    }
}

void TableView::layoutRows(qreal top, qreal bottom)
{
    QSet<IndexPath> wanted;
    // Row bottoms never decrease, so a binary search finds the first row in reach, and the loop
    // ends at the first one starting past the window.
    const auto first = std::ranges::upper_bound(m_rowBottoms, top);
    for (auto flat = size_t(first - m_rowBottoms.begin()); flat < m_rowTops.size() && m_rowTops[flat] < bottom;
         ++flat) {
        if (m_rowBottoms[flat] > m_rowTops[flat]) // rows of height 0 get no widget
            wanted.insert(indexPathOfFlat(int(flat)));
    }
    // Cells that left are recycled before new ones are made, so the rows coming in can use them.
    // Entries whose cell was destroyed elsewhere are dropped too and get a new one.
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end();) {
        if (it->second && wanted.contains(it->first)) {
            ++it;
            continue;
        }
        // A row that leaves the window loses its open delete button, which recycleCell hides.
        if (m_deleteConfirmationRow == it->first)
            m_deleteConfirmationRow.reset();
        if (it->second)
            recycleCell(it->second);
        it = m_visibleCells.erase(it);
    }
    for (const IndexPath &path : std::as_const(wanted))
        if (!m_visibleCells.contains(path))
            adoptCell(makeCell(path), path);
    const int width = viewport()->width();
    for (const auto &[path, cell] : m_visibleCells) {
        const int flat = flatIndex(path);
        const int y = toViewport(sectionsTop() + m_rowTops[size_t(flat)]);
        cell->setGeometry(0, y, width, toViewport(sectionsTop() + m_rowBottoms[size_t(flat)]) - y);
    }
}

void TableView::layoutSectionViews(qreal top, qreal bottom)
{
    const auto first = std::ranges::upper_bound(m_sections, top, {}, &SectionGeometry::bottom);
    QSet<int> headersShown;
    QSet<int> footersShown;
    for (auto it = first; it != m_sections.end() && it->top < bottom; ++it) {
        const int section = int(it - m_sections.begin());
        // Both are taken as shown at first and struck off below if they lie outside the window, so
        // that the final step hides them.
        headersShown.insert(section);
        footersShown.insert(section);
        qreal headerTop = sectionsTop() + it->top;
        // For a section from 100 to 500 with a header of 22 and no footer, offset 200 puts the
        // header at 200. At offset 490 it is held at 478, so its upper 12 points are out of view.
        if (m_style == Style::Plain) // sticks to the top until the section's end pushes it up
            headerTop = qBound(headerTop, m_offset,
                               qMax(headerTop, sectionsTop() + it->bottom - it->footerHeight - it->headerHeight));
        const qreal footerTop = sectionsTop() + it->bottom - it->footerHeight;
        if (headerTop + it->headerHeight > top + sectionsTop() && headerTop < bottom + sectionsTop())
            placeSectionView(m_headerViews, section, true, headerTop, it->headerHeight);
        else
            headersShown.remove(section);
        if (footerTop + it->footerHeight > top + sectionsTop() && footerTop < bottom + sectionsTop())
            placeSectionView(m_footerViews, section, false, footerTop, it->footerHeight);
        else
            footersShown.remove(section);
    }
    hideSectionViewsExcept(m_headerViews, headersShown);
    hideSectionViewsExcept(m_footerViews, footersShown);
}

void TableView::hideSectionViewsExcept(std::map<int, QPointer<QWidget>> &views, const QSet<int> &shown)
{
    // Hidden views stay in the map, so scrolling back shows the same widget without asking the
    // delegate again. They leave the map when a reload retires them.
    for (auto &[section, view] : views)
        if (view && !shown.contains(section))
            view->hide();
}

void TableView::placeSectionView(std::map<int, QPointer<QWidget>> &views, int section, bool header, qreal top,
                                 qreal height)
{
    // A height of 0 means no view, and the delegate is not asked for one.
    if (height <= 0)
        return;
    QPointer<QWidget> &view = views[section];
    if (!view) {
        // The delegate's view comes first; a label with the data source's title is made only when
        // there is none.
        QWidget *made = m_delegate ? (header ? m_delegate->viewForHeaderInSection(this, section)
                                             : m_delegate->viewForFooterInSection(this, section))
                                   : nullptr;
        if (!made && m_dataSource) {
            const QString title = header ? m_dataSource->titleForHeaderInSection(this, section)
                                         : m_dataSource->titleForFooterInSection(this, section);
            if (!title.isEmpty())
                made = makeDefaultSectionView(title);
        }
        // An answer of no view is not remembered: the question is put again at each layout that
        // has the section in reach.
        if (!made)
            return;
        // A view handed back after being retired is in use again, and deleteRetiredViews must not
        // delete it.
        m_retiredViews.removeAll(made);
        made->setParent(viewport());
        view = made;
    }
    const int y = toViewport(top);
    view->setGeometry(0, y, viewport()->width(), toViewport(top + height) - y);
    view->show();
    // Headers and footers lie above the rows, which matters when a header sticks and rows pass
    // beneath it.
    view->raise();
}

QWidget *TableView::makeDefaultSectionView(const QString &title) const
{
    // Made without a parent; placeSectionView gives it one.
    auto *label = new QLabel(title);
    QFont font = label->font();
    font.setPixelSize(m_style == Style::Grouped ? 13 : 14);
    label->setFont(font);
    label->setIndent(15);
    if (m_style == Style::Grouped) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label->setContentsMargins(0, 0, 0, 6);
        label->setStyleSheet(QStringLiteral("color: #6d6d72;"));
    } else {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("background: #f7f7f7; color: #333333;"));
    }
    return label;
}

void TableView::layoutChrome()
{
    const int width = viewport()->width();
    if (m_tableHeaderView)
        m_tableHeaderView->setGeometry(0, toViewport(0), width, m_tableHeaderView->height());
    if (m_tableFooterView)
        m_tableFooterView->setGeometry(0, toViewport(sectionsTop() + sectionsHeight()), width,
                                       m_tableFooterView->height());
    if (m_refreshControl) {
        // The control occupies the space just above the content, so it can be seen only at a
        // negative offset, when the list is pulled down or refreshing.
        m_refreshControl->setGeometry(0, toViewport(-RefreshControl::Threshold), width, RefreshControl::Threshold);
        m_refreshControl->setVisible(m_offset < 0);
    }
    if (m_loadMoreFooter)
        m_loadMoreFooter->setGeometry(0, toViewport(loadMoreTop()), width, LoadMoreFooter::Height);
    // The index strip does not scroll. It is raised here, after the section views, because each of
    // them raises itself when placed.
    if (m_sectionIndex->isVisible()) {
        const int indexWidth = m_sectionIndex->preferredWidth();
        m_sectionIndex->setGeometry(width - indexWidth, 0, indexWidth, viewport()->height());
        m_sectionIndex->raise();
    }
    updateIndicator();
}

void TableView::updateIndicator()
{
    if (m_showsIndicator)
        m_indicator->follow(m_offset, maximumOffset(), contentHeight());
    else
        m_indicator->hide();
}

void TableView::updateSectionIndex()
{
    const QStringList titles = m_dataSource ? m_dataSource->sectionIndexTitles(this) : QStringList();
    m_sectionIndex->setTitles(titles);
    m_sectionIndex->setVisible(!titles.isEmpty());
}

// ---------------------------------------------------------------- cells

TableViewCell *TableView::dequeueReusableCellWithIdentifier(const QString &identifier)
{
    // Cells parked without an identifier cannot be asked for here. They return only when the data
    // source hands out the same cell itself.
    if (identifier.isEmpty())
        return nullptr;
    QList<QPointer<TableViewCell>> &pool = m_pool[identifier];
    while (!pool.isEmpty()) {
        // Takes the cell parked last. The pool holds weak pointers, so entries whose cell was
        // deleted elsewhere are skipped.
        TableViewCell *cell = pool.takeLast();
        if (!cell)
            continue;
        cell->prepareForReuse();
        // Noted so that makeCell can tell which cells the data source took but did not return.
        m_dequeued.append(cell);
        return cell;
    }
    return nullptr;
}

TableViewCell *TableView::makeCell(const IndexPath &indexPath)
{
    // Starts from an empty list, so that only cells taken during this one call are put back.
    m_dequeued.clear();
    TableViewCell *cell = m_dataSource ? m_dataSource->cellForRowAtIndexPath(this, indexPath) : nullptr;
    // Cells the data source dequeued but did not return go back to the pool.
    const QList<QPointer<TableViewCell>> dequeued = std::exchange(m_dequeued, {});
    for (TableViewCell *unused : dequeued)
        if (unused && unused != cell)
            recycleCell(unused);
    // The data source gave no cell, so the row gets a blank one, pooled under an identifier of its
    // own.
    if (!cell) {
        cell = dequeueReusableCellWithIdentifier(EmptyCellIdentifier);
        m_dequeued.clear();
    }
    if (!cell)
        cell = new TableViewCell(TableViewCell::Style::Default, EmptyCellIdentifier);
    return cell;
}

void TableView::adoptCell(TableViewCell *cell, const IndexPath &indexPath)
{
    // A cell handed out again for another row leaves that row.
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end(); ++it) {
        if (it->second == cell) {
            m_visibleCells.erase(it);
            break;
        }
    }
    // The data source may return a cell that is still parked, such as one it keeps for a fixed
    // row. Left in the pool, it could be handed to a second row as well.
    forgetFromPool(cell);
    if (cell->parentWidget() != viewport())
        cell->setParent(viewport());
    // The same cell comes through here each time it is reused; unique connections keep one click
    // from being reported several times.
    connect(cell, &TableViewCell::deleteConfirmed, this, &TableView::onCellDeleteConfirmed, Qt::UniqueConnection);
    connect(cell, &TableViewCell::editingControlTapped, this, &TableView::onCellEditingControlTapped,
            Qt::UniqueConnection);
    // Entered in the map before the delegate is called, so that cellForRowAtIndexPath already
    // finds the cell from there.
    m_visibleCells[indexPath] = cell;
    configureCell(cell, indexPath);
    // Puts the cell beneath the section views, the index strip and the other widgets in the
    // viewport.
    cell->lower();
    cell->show();
    // Called last, so what the delegate changes on the cell is not overwritten by configureCell.
    if (m_delegate)
        m_delegate->willDisplayCell(this, cell, indexPath);
}

void TableView::configureCell(TableViewCell *cell, const IndexPath &indexPath)
{
    const SectionGeometry &section = m_sections[size_t(indexPath.section)];
    // The last row of a grouped section gets empty margins, so its line is drawn without the
    // inset.
    const bool lastInGroup = m_style == Style::Grouped && indexPath.row == section.rowCount - 1;
    cell->setSeparator(m_separatorStyle == SeparatorStyle::SingleLine, lastInGroup ? QMargins() : m_separatorInset,
                       m_separatorColor);
    cell->setEditingControlKind(editingControlFor(indexPath));
    cell->setEditing(m_editing);
    cell->setSelected(m_selection.contains(indexPath));
    cell->setHighlighted(false);
}

TableViewCell::EditingControl TableView::editingControlFor(const IndexPath &indexPath) const
{
    // While multiple selection in editing is allowed, each row gets the selection control and the
    // data source is not asked whether it can be edited.
    if (m_allowsMultipleSelectionDuringEditing)
        return TableViewCell::EditingControl::MultipleSelection;
    return canEdit(indexPath) ? TableViewCell::EditingControl::Delete : TableViewCell::EditingControl::None;
}

bool TableView::canEdit(const IndexPath &indexPath) const
{
    // The data source is asked only about rows that exist in the current geometry.
    return m_dataSource && isValid(indexPath)
        && m_dataSource->canEditRowAtIndexPath(const_cast<TableView *>(this), indexPath);
}

void TableView::recycleCell(TableViewCell *cell)
{
    cell->hide();
    cell->hideDeleteConfirmation();
    cell->setHighlighted(false);
    // Cells without an identifier are parked too: screens with fixed rows
    // hand the same cells out again.
    QList<QPointer<TableViewCell>> &pool = m_pool[cell->reuseIdentifier()];
    // One entry per cell: a cell listed twice could be handed to two rows.
    if (!pool.contains(cell))
        pool.append(cell);
    // The longest parked cell is at the front and goes first; a 49th cell pushes it out. The limit
    // also holds for cells without an identifier. Deletion is put off, as the cell may be in the
    // middle of sending a signal.
    if (pool.size() > PoolLimit) {
        if (TableViewCell *oldest = pool.takeFirst())
            oldest->deleteLater();
    }
}

void TableView::recycleAllCells()
{
    for (auto &[path, cell] : m_visibleCells)
        if (cell)
            recycleCell(cell);
    m_visibleCells.clear();
}

void TableView::forgetFromPool(TableViewCell *cell)
{
    // Looks only in the pool of the cell's current identifier, the same key recycleCell parked it
    // under.
    const auto found = m_pool.find(cell->reuseIdentifier());
    if (found != m_pool.end())
        found->removeAll(cell);
}

void TableView::retireSectionViews(const QList<int> &sections)
{
    for (auto *views : {&m_headerViews, &m_footerViews}) {
        for (auto it = views->begin(); it != views->end();) {
            // An empty list retires the views of every section, as reloadData wants; otherwise
            // only the listed sections lose theirs.
            if (!sections.isEmpty() && !sections.contains(it->first)) {
                ++it;
                continue;
            }
            if (it->second) {
                it->second->hide();
                m_retiredViews.append(it->second);
            }
            it = views->erase(it);
        }
    }
}

void TableView::deleteRetiredViews()
{
    // Views given again during the reload were taken off this list.
    for (QWidget *view : std::exchange(m_retiredViews, {}))
        if (view)
            view->deleteLater();
}

TableViewCell *TableView::cellForRowAtIndexPath(const IndexPath &indexPath) const
{
    // Gives null for a row that exists but is too far from the view to have a cell.
    const auto found = m_visibleCells.find(indexPath);
    return found == m_visibleCells.end() ? nullptr : found->second.data();
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell *cell) const
{
    // The test for a null argument matters: without it, null would match an entry whose cell has
    // been destroyed.
    for (const auto &[path, shown] : m_visibleCells)
        if (cell && shown == cell)
            return path;
    return std::nullopt;
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const
{
    // The map also holds rows in the margin around the view, so each row is checked against the
    // view itself. A row that only touches an edge is not counted.
    const qreal top = m_offset;
    const qreal bottom = m_offset + viewport()->height();
    QList<IndexPath> paths;
    for (const auto &[path, cell] : m_visibleCells) {
        const QRectF rect = rectForRowAtIndexPath(path);
        if (cell && rect.bottom() > top && rect.top() < bottom)
            paths.append(path);
    }
    return paths;
}

QList<TableViewCell *> TableView::visibleCells() const
{
    QList<TableViewCell *> cells;
    for (const IndexPath &path : indexPathsForVisibleRows())
        cells.append(cellForRowAtIndexPath(path));
    return cells;
}

QList<QWidget *> TableView::viewsInReadingOrder() const
{
    const auto sectionView = [](const std::map<int, QPointer<QWidget>> &views, int section) -> QWidget * {
        const auto found = views.find(section);
        return found == views.end() ? nullptr : found->second.data();
    };
    // The list can contain null entries, for controls that are not set and sections without a
    // header or footer.
    QList<QWidget *> order{m_refreshControl, m_tableHeaderView};
    // One iterator moves through the cells for all sections, which relies on the map being ordered
    // by section and then by row.
    auto row = m_visibleCells.begin();
    for (int section = 0; section < numberOfSections(); ++section) {
        order << sectionView(m_headerViews, section);
        for (; row != m_visibleCells.end() && row->first.section <= section; ++row)
            order << row->second;
        order << sectionView(m_footerViews, section);
    }
    // Adds cells whose section lies past the current section count.
    for (; row != m_visibleCells.end(); ++row)
        order << row->second;
    order << m_tableFooterView << m_loadMoreFooter;
    return order;
}

QWidget *TableView::headerViewForSection(int section) const
{
    const auto found = m_headerViews.find(section);
    // A header scrolled out of reach stays in the map but hidden, and counts here as not there.
    return found == m_headerViews.end() || !found->second || found->second->isHidden() ? nullptr : found->second.data();
}

QWidget *TableView::footerViewForSection(int section) const
{
    const auto found = m_footerViews.find(section);
    return found == m_footerViews.end() || !found->second || found->second->isHidden() ? nullptr : found->second.data();
}

// ---------------------------------------------------------------- scrolling

void TableView::setContentOffset(const QPointF &offset)
{
    setOffset(clampedOffset(offset.y()));
}

void TableView::setContentOffset(const QPointF &offset, bool animated)
{
    stopScrollAnimation();
    // The target is clamped by the content as it is at this moment, and the sideways part is
    // dropped.
    const QPointF end(0, clampedOffset(offset.y()));
    m_scrollAnimation = Animations::animate(animated, this, "contentOffset", end);
}

void TableView::setOffset(qreal offset)
{
    // qFuzzyCompare is of no use when one side is 0, and 0 is the usual resting offset, so both
    // sides are shifted by 1. An unchanged offset causes no layout and no signal.
    if (qFuzzyCompare(offset + 1, m_offset + 1))
        return;
    m_offset = offset;
    // Only a finger's pull is reported to the control, not a snap back or an animated scroll. An
    // offset of -30 is a pull of 30.
    if (m_refreshControl && m_press && m_press->dragging)
        m_refreshControl->setPullDistance(-offset);
    // Laid out before the signal, so listeners find the cells already in place.
    layout();
    emit contentOffsetChanged(contentOffset());
}

void TableView::scrollToRowAtIndexPath(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    const QRectF rect = rectForRowAtIndexPath(indexPath);
    if (rect.isNull())
        return;
    const qreal height = viewport()->height();
    // In the plain style the row goes under its sticking section header.
    const qreal covered = m_style == Style::Plain ? m_sections[size_t(indexPath.section)].headerHeight : 0;
    // Without a wanted position the table moves only if the row is partly hidden, and by the
    // nearer edge. A row from 200 to 244 under a header of 22 at offset 190 counts as hidden
    // above, because 178 is less than 190, and the target becomes 178.
    if (position == ScrollPosition::None) {
        if (rect.top() - covered < m_offset)
            position = ScrollPosition::Top;
        else if (rect.bottom() > m_offset + height)
            position = ScrollPosition::Bottom;
        else
            return;
    }
    qreal target = m_offset;
    switch (position) {
    case ScrollPosition::Top:
        target = rect.top() - covered;
        break;
    case ScrollPosition::Middle:
        target = rect.center().y() - height / 2;
        break;
    case ScrollPosition::Bottom:
        target = rect.bottom() - height;
        break;
    case ScrollPosition::None:
        break;
    }
    // Targets may lie beyond the ends of the content; setContentOffset clamps them.
    setContentOffset(QPointF(0, target), animated);
}

void TableView::scrollToSectionIndex(int index)
{
    if (!m_dataSource)
        return;
    const QStringList titles = m_sectionIndex->titles();
    if (index < 0 || index >= titles.size())
        return;
    // The data source decides which section a title stands for. A section number out of range
    // gives a null rectangle, and the list stays where it is.
    const int section = m_dataSource->sectionForSectionIndexTitle(this, titles.at(index), index);
    const QRectF rect = rectForSection(section);
    if (!rect.isNull())
        setContentOffset(rect.topLeft(), false);
}

void TableView::setShowsVerticalScrollIndicator(bool shows)
{
    m_showsIndicator = shows;
    updateIndicator();
}

void TableView::stopScrollAnimation()
{
    // The list stays where the animation had brought it, and the animation no longer competes with
    // the finger, the wheel or a new target.
    if (m_scrollAnimation) {
        m_scrollAnimation->stop();
        m_scrollAnimation->deleteLater();
    }
}

void TableView::scrollContentsBy(int, int)
{
    // The table positions its rows itself; Qt's scroll bars stay off.
}

// ---------------------------------------------------------------- selection

void TableView::selectRowAtIndexPath(const IndexPath &indexPath, bool animated, ScrollPosition position)
{
    if (!isValid(indexPath))
        return;
    // Selecting from code does not call the delegate, unlike selectByTap. Where only one row may
    // be selected, the others are cleared first.
    const bool multiple = m_editing ? m_allowsMultipleSelectionDuringEditing : m_allowsMultipleSelection;
    if (!multiple) {
        for (const IndexPath &other : std::exchange(m_selection, {}))
            if (TableViewCell *cell = cellForRowAtIndexPath(other))
                cell->setSelected(false, animated);
    }
    if (!m_selection.contains(indexPath))
        m_selection.append(indexPath);
    // A row out of reach has no cell to mark; configureCell sets the mark when it gets one.
    if (TableViewCell *cell = cellForRowAtIndexPath(indexPath))
        cell->setSelected(true, animated);
    if (position != ScrollPosition::None)
        scrollToRowAtIndexPath(indexPath, position, animated);
}

void TableView::deselectRowAtIndexPath(const IndexPath &indexPath, bool animated)
{
    m_selection.removeAll(indexPath);
    if (TableViewCell *cell = cellForRowAtIndexPath(indexPath))
        cell->setSelected(false, animated);
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const
{
    if (m_selection.isEmpty())
        return std::nullopt;
    // Gives the topmost selected row and not the one chosen first: after row 5 and then row 2 were
    // selected, it is row 2.
    return *std::min_element(m_selection.begin(), m_selection.end());
}

QList<IndexPath> TableView::indexPathsForSelectedRows() const
{
    return m_selection;
}

void TableView::setAllowsMultipleSelectionDuringEditing(bool allows)
{
    m_allowsMultipleSelectionDuringEditing = allows;
    for (const auto &[path, cell] : m_visibleCells)
        if (cell)
            cell->setEditingControlKind(editingControlFor(path));
}

// ---------------------------------------------------------------- editing

void TableView::setEditing(bool editing, bool animated)
{
    if (m_editing == editing)
        return;
    m_editing = editing;
    hideDeleteConfirmation();
    // The selection is dropped both on entering and on leaving editing, and the delegate is not
    // told.
    m_selection.clear();
    for (const auto &[path, cell] : m_visibleCells) {
        if (!cell)
            continue;
        cell->setSelected(false);
        // Rows out of reach are not touched here; they receive control and editing state in
        // configureCell.
        cell->setEditingControlKind(editingControlFor(path));
        cell->setEditing(editing, animated);
    }
}

void TableView::showDeleteConfirmationForRow(const IndexPath &indexPath)
{
    if (!canEdit(indexPath))
        return;
    // Only one row at a time has its delete button open.
    hideDeleteConfirmation();
    // Brings the row into view first, which also gives it a cell if it had none. This is not
    // animated, because the cell is looked up right after.
    scrollToRowAtIndexPath(indexPath, ScrollPosition::None, false);
    TableViewCell *cell = cellForRowAtIndexPath(indexPath);
    if (!cell)
        return;
    const QString title =
        m_delegate ? m_delegate->titleForDeleteConfirmationButton(this, indexPath) : QStringLiteral("删除");
    cell->showDeleteConfirmation(title);
    m_deleteConfirmationRow = indexPath;
}

void TableView::hideDeleteConfirmation()
{
    if (!m_deleteConfirmationRow)
        return;
    if (TableViewCell *cell = cellForRowAtIndexPath(*m_deleteConfirmationRow))
        cell->hideDeleteConfirmation();
    m_deleteConfirmationRow.reset();
}

QPushButton *TableView::deleteConfirmationButton() const
{
    if (!m_deleteConfirmationRow)
        return nullptr;
    TableViewCell *cell = cellForRowAtIndexPath(*m_deleteConfirmationRow);
    return cell ? cell->deleteConfirmationButton() : nullptr;
}

void TableView::onCellDeleteConfirmed()
{
    // The row is looked up at the moment of the click, since cells pass from row to row. The path
    // is copied before the data source is called, which may well reload the table.
    const std::optional<IndexPath> path = indexPathForCell(qobject_cast<TableViewCell *>(sender()));
    hideDeleteConfirmation();
    if (path && m_dataSource)
        m_dataSource->commitEditingStyle(this, EditingStyle::Delete, *path);
}

void TableView::onCellEditingControlTapped()
{
    auto *cell = qobject_cast<TableViewCell *>(sender());
    const std::optional<IndexPath> path = indexPathForCell(cell);
    if (!path)
        return;
    // The delete control opens the confirmation and deletes nothing yet; any other control acts
    // like a tap on the row.
    if (cell->editingControlKind() == TableViewCell::EditingControl::Delete)
        showDeleteConfirmationForRow(*path);
    else
        tapRow(*path);
}

// ---------------------------------------------------------------- look

void TableView::setRowHeight(qreal height)
{
    // An unusable height falls back to the default row height here, so resolvedRowHeight always
    // has a valid fallback.
    m_rowHeight = sanitizedHeight(height, DefaultRowHeight);
    reloadKeepingSelection();
}

void TableView::setSectionHeaderHeight(qreal height)
{
    // Stored as given: an unusable value is allowed and makes resolvedSectionViewHeight fit the
    // height to the title.
    m_sectionHeaderHeight = height;
    reloadKeepingSelection();
}

void TableView::setSectionFooterHeight(qreal height)
{
    m_sectionFooterHeight = height;
    reloadKeepingSelection();
}

void TableView::setTableHeaderView(QWidget *view)
{
    replaceTableView(m_tableHeaderView, view);
}

void TableView::setTableFooterView(QWidget *view)
{
    replaceTableView(m_tableFooterView, view);
}

void TableView::replaceTableView(QPointer<QWidget> &slot, QWidget *view)
{
    if (view == slot)
        return;
    // The table owns the view it was given and deletes it when another, or null, takes its place.
    if (slot) {
        slot->hide();
        slot->deleteLater();
    }
    slot = view;
    if (view) {
        // A view given no size is as high as its contents ask, or nothing:
        // an empty footer must not add a blank page below the last row.
        if (!view->testAttribute(Qt::WA_Resized))
            view->resize(viewport()->width(), qMax(0, view->sizeHint().height()));
        view->setParent(viewport());
        // Lets eventFilter notice when the view changes its own height.
        view->installEventFilter(this);
        view->show();
    }
    // Both header and footer count towards the content height, so the old offset may now lie past
    // the end.
    m_offset = clampedOffset(m_offset);
    layout();
}

bool TableView::eventFilter(QObject *watched, QEvent *event)
{
    // A table header or footer that changes its height moves the rows.
    if (event->type() == QEvent::Resize && (watched == m_tableHeaderView || watched == m_tableFooterView)) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        // layoutChrome resizes these views itself, so resizes during a layout are ignored, as are
        // changes of width alone.
        if (resize->size().height() != resize->oldSize().height() && !m_layingOut) {
            m_offset = clampedOffset(m_offset);
            layout();
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TableView::setSeparatorStyle(SeparatorStyle style)
{
    m_separatorStyle = style;
    reloadKeepingSelection();
}

void TableView::setSeparatorInset(const QMargins &inset)
{
    m_separatorInset = inset;
    reloadKeepingSelection();
}

void TableView::setSeparatorColor(const QColor &color)
{
    m_separatorColor = color;
    reloadKeepingSelection();
}

void TableView::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    applyBackgroundColor();
}

void TableView::applyBackgroundColor()
{
    QWidget *area = viewport();
    QPalette palette = area->palette();
    // Setting a palette or style sheet can send change events back to viewportEvent, which calls
    // this again. The comparisons here and below end that round as soon as nothing differs.
    if (palette.color(area->backgroundRole()) != m_backgroundColor) {
        palette.setColor(area->backgroundRole(), m_backgroundColor);
        area->setPalette(palette);
    }
    // Under a page's style sheet the background is drawn from the sheet, not
    // the palette; the list's own rule for its own area wins over the page's.
    if (area->testAttribute(Qt::WA_StyledBackground) || !area->styleSheet().isEmpty()) {
        // The rule selects by object name, so that it colours the viewport and not the cells
        // inside it. A name already set is kept.
        if (area->objectName().isEmpty())
            area->setObjectName(QStringLiteral("tableViewArea"));
        const QString rule = QStringLiteral("#%1 { background-color: rgba(%2, %3, %4, %5); }")
                                 .arg(area->objectName())
                                 .arg(m_backgroundColor.red())
                                 .arg(m_backgroundColor.green())
                                 .arg(m_backgroundColor.blue())
                                 .arg(m_backgroundColor.alpha());
        if (area->styleSheet() != rule)
            area->setStyleSheet(rule);
    }
}

bool TableView::viewportEvent(QEvent *event)
{
    // A page's style sheet repaints every widget below it, the list's
    // background included, when it is polished: the list's own colour wins.
    const bool handled = QAbstractScrollArea::viewportEvent(event);
    // Comes after the base class has handled the event, so the table's colour is applied last.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        applyBackgroundColor();
    return handled;
}

void TableView::setSectionIndexColor(const QColor &color)
{
    m_sectionIndexColor = color;
    m_sectionIndex->setTextColor(color);
}

void TableView::setSectionIndexBackgroundColor(const QColor &color)
{
    m_sectionIndexBackgroundColor = color;
    m_sectionIndex->setBackgroundColor(color);
}

// ---------------------------------------------------------------- pull controls

void TableView::setRefreshControl(RefreshControl *control)
{
    if (control == m_refreshControl)
        return;
    // The table owns the control: replacing it, or passing null, deletes the old one at once.
    delete m_refreshControl;
    m_refreshControl = control;
    if (control) {
        control->setParent(viewport());
        connect(control, &RefreshControl::stateChanged, this, &TableView::onRefreshStateChanged);
    }
    setOffset(clampedOffset(m_offset));
    // Needed besides setOffset, which returns without a layout when the offset has not changed,
    // and the new control would not be placed.
    layout();
}

void TableView::setLoadMoreFooter(LoadMoreFooter *footer)
{
    if (footer == m_loadMoreFooter)
        return;
    delete m_loadMoreFooter;
    m_loadMoreFooter = footer;
    if (footer) {
        footer->setParent(viewport());
        footer->show();
    }
    setOffset(clampedOffset(m_offset));
    // As with the refresh control, the new footer must be placed even if the offset stays the
    // same.
    layout();
}

void TableView::onRefreshStateChanged()
{
    // While a finger drags, the offset follows the finger; endDrag settles the list after it is
    // lifted.
    if (!m_refreshControl || (m_press && m_press->dragging))
        return;
    // Refreshing keeps the control in view; the end puts the content back.
    if (m_refreshControl->isRefreshing())
        setContentOffset(QPointF(0, -RefreshControl::Threshold), true);
    else if (m_offset < 0)
        setContentOffset(QPointF(0, 0), true);
}

void TableView::checkLoadMore()
{
    // Asks only an idle footer, so one that is already loading is not started again, and holds
    // back while a refresh runs.
    if (!m_loadMoreFooter || m_loadMoreFooter->state() != LoadMoreFooter::State::Idle)
        return;
    if (m_refreshControl && m_refreshControl->isRefreshing())
        return;
    // True once the bottom of the view has passed the top of the footer: with the footer at 900
    // and a view of 600, from just past offset 300.
    if (m_offset + viewport()->height() > loadMoreTop())
        m_loadMoreFooter->triggerLoadMore();
}

// ---------------------------------------------------------------- interaction

void TableView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A taller view lowers the maximum: with content of 900, going from 600 to 700 moves it from
    // 300 to 200.
    m_offset = clampedOffset(m_offset);
    layout();
}

void TableView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A press during an animated scroll catches the list where it is.
    stopScrollAnimation();
    Press press;
    press.position = event->position();
    // The drag is measured from this offset and the press position, so rounding errors do not add
    // up from move to move.
    press.offset = m_offset;
    // The row is fixed at the press and is the one a swipe acts on, wherever the finger goes
    // afterwards.
    press.row = indexPathForRowAtPoint(QPointF(0, m_offset) + event->position());
    if (m_deleteConfirmationRow) {
        // A press anywhere but on the delete button only puts it away.
        hideDeleteConfirmation();
        press.handled = true;
    }
    // Stored before the highlight is set, because setPressedHighlight reads the row from m_press.
    m_press = press;
    setPressedHighlight(!press.handled);
    event->accept();
}

void TableView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF delta = event->position() - m_press->position;
    // Up to this distance, sideways and vertical movement added together, the press can still
    // become a tap.
    if (!m_press->dragging && !m_press->handled && delta.manhattanLength() > TapSlop) {
        setPressedHighlight(false);
        const bool swipeLeft = std::abs(delta.x()) > std::abs(delta.y()) && delta.x() < 0;
        if (swipeLeft && !m_editing && m_press->row && canEdit(*m_press->row)) {
            // Handled means that the rest of this press neither scrolls nor taps.
            m_press->handled = true;
            showDeleteConfirmationForRow(*m_press->row);
            return;
        }
        if (!m_scrollEnabled) {
            // With scrolling off, a finger that moved away must still not select the row when
            // lifted.
            m_press->handled = true;
            return;
        }
        m_press->dragging = true;
        emit willBeginDragging();
    }
    if (m_press->dragging)
        dragTo(event->position());
}

void TableView::dragTo(const QPointF &position)
{
    // Pressed at y 300 with offset 100, a finger now at 250 gives 150: moving up scrolls down.
    qreal offset = m_press->offset - (position.y() - m_press->position.y());
    const qreal low = minimumOffset();
    const qreal high = qMax(low, maximumOffset());
    // A refresh control allows pulling down even without bouncing. With limits 0 and 300, -80
    // becomes -40 and 360 becomes 330, so the finger has to travel twice the threshold to start a
    // refresh from the top.
    const bool canPullDown = m_bounces || m_refreshControl;
    // Past either end the content follows the finger at half speed.
    if (offset < low)
        offset = canPullDown ? low + (offset - low) / 2 : low;
    else if (offset > high)
        offset = m_bounces ? high + (offset - high) / 2 : high;
    setOffset(offset);
}

void TableView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_press || event->button() != Qt::LeftButton)
        return;
    setPressedHighlight(false);
    // A copy, because m_press is reset before the last use of these values.
    const Press press = *m_press;
    if (press.dragging) {
        // Read before the snap back: a list shorter than the view only moves
        // while it is pulled up past its end, and that pull loads more too.
        const bool scrolledDown = m_offset > press.offset;
        endDrag(); // still dragging: the snap back must not end a refresh
        // Reset before the signal, so that its listeners find no drag under way.
        m_press.reset();
        emit didEndDragging();
        if (scrolledDown)
            checkLoadMore();
        return;
    }
    // Reset before the tap, which can call a delegate that changes the table. The tap counts at
    // the point of the press, not where the finger was lifted.
    m_press.reset();
    // A finger lifted off the list taps nothing; so does a press that a
    // drag around the list took over.
    if (!press.handled && viewport()->rect().contains(event->position().toPoint()))
        tapAt(press.position);
}

void TableView::endDrag()
{
    // Must come before the clamp below: once the control is refreshing, minimumOffset is lower,
    // and the list comes to rest with the control in view instead of at 0.
    if (m_refreshControl && !m_refreshControl->isRefreshing() && -m_offset >= RefreshControl::Threshold)
        m_refreshControl->beginRefreshing();
    if (m_refreshControl)
        m_refreshControl->setPullDistance(0);
    const qreal rest = clampedOffset(m_offset);
    if (rest != m_offset)
        setContentOffset(QPointF(0, rest), true);
}

void TableView::wheelEvent(QWheelEvent *event)
{
    if (!m_scrollEnabled) {
        event->ignore();
        return;
    }
    // One notch of an ordinary wheel is 120 units and moves the list 60 points. Devices that
    // report pixels are followed exactly.
    const qreal delta =
        event->pixelDelta().isNull() ? event->angleDelta().y() / 120.0 * WheelPointsPerStep : event->pixelDelta().y();
    const qreal before = m_offset;
    stopScrollAnimation();
    // Clamped, so the wheel cannot pull the list past its ends or start a refresh as a finger can.
    setOffset(clampedOffset(m_offset - delta));
    // At the very end the offset no longer grows, and turning the wheel further asks for nothing.
    if (m_offset > before)
        checkLoadMore();
    event->accept();
}

void TableView::setPressedHighlight(bool highlighted)
{
    // A press on a header, a footer or empty space has no row to highlight.
    if (!m_press || !m_press->row)
        return;
    TableViewCell *cell = cellForRowAtIndexPath(*m_press->row);
    // Which flags count depends on editing. Clearing the highlight works whatever they say.
    const bool selectable =
        m_editing ? m_allowsSelectionDuringEditing || m_allowsMultipleSelectionDuringEditing : m_allowsSelection;
    if (cell)
        cell->setHighlighted(highlighted && selectable);
}

void TableView::tapAt(const QPointF &position)
{
    const QPointF point = QPointF(0, m_offset) + position;
    // The footer lies below all rows and is checked first. Tapping it asks for more even when the
    // list was not scrolled.
    if (m_loadMoreFooter && point.y() >= loadMoreTop() && point.y() < loadMoreTop() + LoadMoreFooter::Height) {
        m_loadMoreFooter->triggerLoadMore();
        return;
    }
    if (const std::optional<IndexPath> path = indexPathForRowAtPoint(point))
        tapRow(*path);
}

void TableView::tapRow(const IndexPath &indexPath)
{
    if (!isValid(indexPath))
        return;
    // In editing, multiple selection goes before single selection; if neither is allowed, the tap
    // does nothing.
    if (m_editing) {
        if (m_allowsMultipleSelectionDuringEditing)
            selectByTap(indexPath, true);
        else if (m_allowsSelectionDuringEditing)
            selectByTap(indexPath, false);
        return;
    }
    if (m_allowsSelection)
        selectByTap(indexPath, m_allowsMultipleSelection);
}

void TableView::selectByTap(const IndexPath &indexPath, bool multiple)
{
    // The delegate may reload or delete the table; stop once it is gone.
    QPointer<TableView> self(this);
    // With multiple selection, a tap on a selected row takes it out again and tells the delegate
    // only that.
    if (multiple && m_selection.contains(indexPath)) {
        deselectRowAtIndexPath(indexPath);
        if (m_delegate)
            m_delegate->didDeselectRowAtIndexPath(this, indexPath);
        return;
    }
    if (!multiple) {
        // Walks over a copy, because deselectRowAtIndexPath and the delegate both change
        // m_selection.
        for (const IndexPath &previous : QList<IndexPath>(m_selection)) {
            // The tapped row stays selected if it already was, so the delegate hears of no
            // deselection for it.
            if (previous == indexPath || !self)
                continue;
            deselectRowAtIndexPath(previous);
            if (m_delegate)
                m_delegate->didDeselectRowAtIndexPath(this, previous);
        }
    }
    // The delegate calls above may have deleted the table or reloaded it with fewer rows, so both
    // are checked again.
    if (!self || !isValid(indexPath))
        return;
    if (!m_selection.contains(indexPath))
        m_selection.append(indexPath);
    if (TableViewCell *cell = cellForRowAtIndexPath(indexPath))
        cell->setSelected(true);
    // The last step, as the delegate may delete the table here. It is also called when the only
    // selected row is tapped again.
    if (m_delegate)
        m_delegate->didSelectRowAtIndexPath(this, indexPath);
}

} // namespace platform
