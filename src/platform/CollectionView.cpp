/*
 * Shows sections of items in a scrolling grid while keeping widgets just for the elements in or
 * near the viewport. prepare() copies the counts from the data source and then has the layout work
 * out each section's geometry, so it must run before views are placed. layoutVisible() asks the
 * layout for the frames around the current offset, keeps the widgets already there, gets the
 * others from the data source and recycles those left over. Layout frames are in content
 * coordinates; subtracting m_offset gives the place in the viewport. Drags, the wheel and calls
 * from code scroll through setOffset().
 */
#include "CollectionView.h"

#include "Accessibility.h"
#include "ScrollIndicator.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform {

namespace {
constexpr qreal WheelPointsPerStep = 60;
// Keeps an item that fits exactly from being lost to floating-point rounding when the items per
// row are counted.
constexpr qreal Epsilon = 0.001;
}

CollectionReusableView::CollectionReusableView(QWidget *parent)
    : QWidget(parent)
{
}

CollectionViewCell::CollectionViewCell(QWidget *parent)
    : CollectionReusableView(parent)
{
    Accessibility::install();
    Accessibility::setReading(this, Accessibility::Reading::Row);
}

// ---------------------------------------------------------------- flow layout

void CollectionViewFlowLayout::prepareLayout()
{
    m_sections.clear();
    if (!m_view)
        return;
    m_width = m_view->viewport()->width();
    // The width comes from the viewport, so the sections must be computed again after a resize.
    const qreal usable = m_width - sectionInset.left() - sectionInset.right();
    qreal y = 0;
    for (int s = 0; s < m_view->numberOfSections(); ++s) {
        Section section;
        section.top = y;
        section.headerHeight = headerReferenceSize.height();
        section.items = m_view->numberOfItemsInSection(s);
        // n items need n widths and n - 1 gaps; with one gap added to the usable width, the
        // division is by whole steps. For 320 usable, items of 100 and gaps of 10, 330 / 110 gives
        // 3. At least one item goes in a row, even if it is wider than the view, which also keeps
        // the divisions by perRow valid.
        section.perRow = std::max(1,
                                  int(std::floor((usable + minimumInteritemSpacing + Epsilon)
                                                 / std::max<qreal>(1, itemSize.width() + minimumInteritemSpacing))));
        // Rounds up: 7 items at 3 per row give 9 / 3 = 3 rows, and no items give 2 / 3 = 0.
        section.rows = (section.items + section.perRow - 1) / section.perRow;
        section.itemsTop = y + section.headerHeight + sectionInset.top();
        // Spacing lies between rows, not after the last: 3 rows of 50 with spacing 10 take 170. An
        // empty section takes 0 here but keeps its insets, header and footer.
        const qreal itemsHeight =
            section.rows ? section.rows * itemSize.height() + (section.rows - 1) * minimumLineSpacing : 0;
        section.itemsBottom = section.itemsTop + itemsHeight;
        section.footerHeight = footerReferenceSize.height();
        section.bottom = section.itemsBottom + sectionInset.bottom() + section.footerHeight;
        y = section.bottom;
        m_sections.push_back(section);
    }
    m_height = y;
}

QSizeF CollectionViewFlowLayout::collectionViewContentSize() const
{
    return QSizeF(m_width, m_height);
}

QRectF CollectionViewFlowLayout::itemFrame(int section, int item) const
{
    // The indexes are not checked here; callers pass ones within the prepared sections. Items fill
    // row by row: at 3 per row, item 5 is in row 1, column 2.
    const Section &s = m_sections[size_t(section)];
    const int row = item / s.perRow;
    const int column = item % s.perRow;
    return QRectF(sectionInset.left() + column * (itemSize.width() + minimumInteritemSpacing),
                  s.itemsTop + row * (itemSize.height() + minimumLineSpacing), itemSize.width(), itemSize.height());
}

std::optional<CollectionViewFlowLayout::Attributes> CollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(
    const IndexPath &indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= int(m_sections.size()) || indexPath.row < 0
        || indexPath.row >= m_sections[size_t(indexPath.section)].items)
        return std::nullopt;
    return Attributes{Attributes::Kind::Cell, indexPath, itemFrame(indexPath.section, indexPath.row), 0};
}

std::optional<CollectionViewFlowLayout::Attributes> CollectionViewFlowLayout::layoutAttributesForHeader(
    int section) const
{
    // A header without height has no attributes, so the data source is not asked for a view.
    if (section < 0 || section >= int(m_sections.size()) || m_sections[size_t(section)].headerHeight <= 0)
        return std::nullopt;
    const Section &s = m_sections[size_t(section)];
    return Attributes{Attributes::Kind::Header, {section, 0}, QRectF(0, s.top, m_width, s.headerHeight), 0};
}

std::optional<CollectionViewFlowLayout::Attributes> CollectionViewFlowLayout::layoutAttributesForFooter(
    int section) const
{
    if (section < 0 || section >= int(m_sections.size()) || m_sections[size_t(section)].footerHeight <= 0)
        return std::nullopt;
    const Section &s = m_sections[size_t(section)];
    // The footer comes after the bottom inset and ends where the next section begins.
    return Attributes{
        Attributes::Kind::Footer, {section, 0}, QRectF(0, s.bottom - s.footerHeight, m_width, s.footerHeight), 0};
}

// Finds elements without going through all the items. Sections are stacked from top to bottom, so
// a binary search finds the first one to look at, and the loop stops at one that starts at or
// below the rectangle's end. Within a section, the rows are worked out from the row pitch.
QList<CollectionViewFlowLayout::Attributes> CollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const QRectF &rect) const
{
    QList<Attributes> result;
    // The first section that ends below the top of the rectangle.
    auto it = std::upper_bound(m_sections.begin(), m_sections.end(), rect.top(),
                               [](qreal y, const Section &s) { return y < s.bottom; });
    for (; it != m_sections.end() && it->top < rect.bottom(); ++it) {
        const int section = int(it - m_sections.begin());
        if (auto header = layoutAttributesForHeader(section); header && header->frame.intersects(rect))
            result.append(*header);
        // Without rows the upper bound of the clamps below would be -1, under the lower one, which
        // std::clamp does not allow.
        if (it->rows) {
            const qreal rowPitch = itemSize.height() + minimumLineSpacing;
            // With items from 20 and a pitch of 60, a top edge at 130 gives 110 / 60, row 1. The
            // rectangle may start above the items or end below them, hence the clamp; it can pick
            // a row that is outside, so each frame is still tested below.
            const int firstRow = std::clamp(int(std::floor((rect.top() - it->itemsTop) / rowPitch)), 0, it->rows - 1);
            const int lastRow = std::clamp(int(std::floor((rect.bottom() - it->itemsTop) / rowPitch)), 0, it->rows - 1);
            for (int row = firstRow; row <= lastRow; ++row) {
                for (int column = 0; column < it->perRow; ++column) {
                    const int item = row * it->perRow + column;
                    // The last row may be partly filled.
                    if (item >= it->items)
                        break;
                    const QRectF frame = itemFrame(section, item);
                    if (frame.intersects(rect))
                        result.append(Attributes{Attributes::Kind::Cell, {section, item}, frame, 0});
                }
            }
        }
        if (auto footer = layoutAttributesForFooter(section); footer && footer->frame.intersects(rect))
            result.append(*footer);
    }
    return result;
}

// ---------------------------------------------------------------- view

CollectionView::CollectionView(CollectionViewFlowLayout *layout, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_layout(layout)
    , m_indicator(new ScrollIndicator(viewport()))
{
    // The layout reads the counts and the width through this pointer. The view deletes the layout
    // in its destructor, so a layout must not be shared between views.
    m_layout->m_view = this;
    setFrameShape(QFrame::NoFrame);
    // Both scroll bars stay hidden; m_indicator is given the position instead.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true);
    setBackgroundColor(Qt::white);
    ListReading::install(viewport());
}

CollectionView::~CollectionView()
{
    delete m_layout;
}

void CollectionView::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    QPalette palette = viewport()->palette();
    palette.setColor(viewport()->backgroundRole(), color);
    viewport()->setPalette(palette);
}

void CollectionView::registerClass(const QString &identifier, Factory factory)
{
    m_factories.insert(identifier, std::move(factory));
}

// Gives a pooled view made ready by prepareForReuse(), or a new one from the factory registered
// under the identifier. The result is null when there is no usable factory or the factory returns
// null.
CollectionReusableView *CollectionView::dequeueReusableView(const QString &identifier)
{
    auto &pool = m_pool[identifier];
    while (!pool.isEmpty()) {
        QPointer<CollectionReusableView> view = pool.takeLast();
        // A pooled widget may have been deleted meanwhile; its QPointer is then null and the next
        // one is tried.
        if (view) {
            view->prepareForReuse();
            return view;
        }
    }
    const auto factory = m_factories.constFind(identifier);
    if (factory == m_factories.constEnd() || !*factory)
        return nullptr;
    CollectionReusableView *view = (*factory)();
    if (view) {
        // recycle() files the view in the pool under this name.
        view->m_reuseIdentifier = identifier;
        view->setParent(viewport());
    }
    return view;
}

int CollectionView::numberOfItemsInSection(int section) const
{
    // Answers from the counts taken by prepare(), so a change in the data source shows after a
    // reload, not before.
    return section >= 0 && section < int(m_counts.size()) ? m_counts[size_t(section)] : 0;
}

void CollectionView::prepare()
{
    m_counts.clear();
    if (m_dataSource) {
        const int sections = m_dataSource->numberOfSections(this);
        // A negative count from the data source is taken as 0.
        for (int s = 0; s < sections; ++s)
            m_counts.push_back(std::max(0, m_dataSource->numberOfItemsInSection(this, s)));
    }
    m_layout->prepareLayout();
}

void CollectionView::reloadData()
{
    // Shown views go to the pool first, so that layoutVisible() finds none to keep and asks the
    // data source for each element again.
    for (auto &[key, view] : m_visible)
        recycle(view);
    m_visible.clear();
    prepare();
    // The content may have become shorter, so the offset is brought back into range before views
    // are placed.
    m_offset = std::clamp<qreal>(m_offset, 0, maximumOffset());
    layoutVisible();
}

// For sections added at the end, with the earlier ones left as they were: views already shown may
// be kept without asking the data source for them again, so changes in their content would not
// appear.
void CollectionView::appendSections()
{
    const qreal offset = m_offset;
    const int before = numberOfSections();
    prepare();
    m_offset = std::clamp<qreal>(m_offset, 0, maximumOffset());
    // The sections before them keep their places: unless a new one comes
    // into view, the views shown stay as they are, and are not drawn again.
    bool unchanged = offset == m_offset;
    // With 3 sections before the call, an element of section 3 or later within the laid out area
    // forces a full layout.
    for (const auto &a : m_layout->layoutAttributesForElementsInRect(laidOutRect()))
        unchanged = unchanged && a.indexPath.section < before;
    if (unchanged)
        followContent();
    else
        layoutVisible();
}

void CollectionView::recycle(CollectionReusableView *view)
{
    if (!view)
        return;
    // A hidden view stays alive for dequeueReusableView(). One without an identifier could not be
    // found again, so it is deleted, once control is back in the event loop.
    view->hide();
    if (view->reuseIdentifier().isEmpty())
        view->deleteLater();
    else
        m_pool[view->reuseIdentifier()].append(view);
}

void CollectionView::layoutVisible()
{
    // The data source is called in the middle of this method and may cause another layout. A
    // nested pass would change m_visible during the loop, so it returns at once.
    if (m_layingOut)
        return;
    m_layingOut = true;
    QList<CollectionViewLayoutAttributes> attributes = m_layout->layoutAttributesForElementsInRect(laidOutRect());
    // Views are raised in this order, so a higher zIndex ends on top. The stable sort keeps the
    // layout's own order among equals.
    std::stable_sort(attributes.begin(), attributes.end(),
                     [](const auto &a, const auto &b) { return a.zIndex < b.zIndex; });
    std::map<Key, QPointer<CollectionReusableView>> shown;
    for (const auto &a : attributes) {
        const Key key{a.kind, a.indexPath};
        QPointer<CollectionReusableView> view;
        // A view already shown is moved but not filled again. Taking it out of m_visible leaves
        // there, after the loop, just the views that are no longer needed.
        if (auto it = m_visible.find(key); it != m_visible.end() && it->second) {
            view = it->second;
            m_visible.erase(it);
        } else if (m_dataSource) {
            view = a.kind == Kind::Cell ? m_dataSource->cellForItemAtIndexPath(this, a.indexPath)
                                        : m_dataSource->viewForSupplementaryElement(this, a.kind, a.indexPath.section);
            // The geometry below is relative to the viewport, so a view made elsewhere must become
            // its child. setParent() also hides a widget, which show() below undoes.
            if (view && view->parentWidget() != viewport())
                view->setParent(viewport());
        }
        // An element without a view leaves a gap and is asked for again at the next layout, since
        // it is not recorded as shown.
        if (!view)
            continue;
        const QRectF frame = a.frame.translated(0, -m_offset);
        // Edges are rounded rather than sizes, so neighbours that share an edge neither overlap
        // nor leave a gap: 0 to 33.4 and 33.4 to 66.8 become pixels 0 to 32 and 33 to 66. QRect
        // includes its bottom right point, hence the - 1.
        view->setGeometry(QRect(QPoint(int(std::round(frame.left())), int(std::round(frame.top()))),
                                QPoint(int(std::round(frame.right())) - 1, int(std::round(frame.bottom())) - 1)));
        view->show();
        view->raise();
        shown[key] = view;
    }
    // These go to the pool after the data source was asked, so they can be reused from the next
    // layout on.
    for (auto &[key, view] : m_visible)
        recycle(view);
    m_visible = std::move(shown);
    followContent();
    m_layingOut = false;
}

QRectF CollectionView::laidOutRect() const
{
    // The margin above and below has views ready before they scroll in. At offset 0 the top is
    // negative, which the layout's clamp allows for.
    return QRectF(0, m_offset - VisibleMargin, viewport()->width(), viewport()->height() + 2 * VisibleMargin);
}

void CollectionView::followContent()
{
    verticalScrollBar()->setRange(0, int(maximumOffset()));
    m_indicator->follow(m_offset, maximumOffset(), contentSize().height());
}

CollectionViewCell *CollectionView::cellForItemAtIndexPath(const IndexPath &indexPath) const
{
    const auto it = m_visible.find(Key{Kind::Cell, indexPath});
    // Null when the item has no view now. A cell that is returned may still be out of sight, in
    // the margin.
    return it == m_visible.end() ? nullptr : qobject_cast<CollectionViewCell *>(it->second.data());
}

QList<IndexPath> CollectionView::indexPathsForVisibleItems() const
{
    QList<IndexPath> result;
    // m_visible also holds views in the margin, so frames are tested against the bare viewport.
    const QRectF view(0, m_offset, viewport()->width(), viewport()->height());
    for (const auto &[key, widget] : m_visible) {
        if (key.kind != Kind::Cell)
            continue;
        if (auto a = m_layout->layoutAttributesForItemAtIndexPath(key.indexPath); a && a->frame.intersects(view))
            result.append(key.indexPath);
    }
    return result;
}

QList<QWidget *> CollectionView::viewsInReadingOrder() const
{
    // Shown views are kept by kind first; a reader takes them section by section.
    const auto place = [](const Key &key) {
        // Within a section the header is read first, then the cells by row, then the footer.
        const int rank = key.kind == Kind::Header ? 0 : key.kind == Kind::Cell ? 1 : 2;
        return std::tuple(key.indexPath.section, rank, key.indexPath.row);
    };
    std::vector<std::pair<Key, QWidget *>> shown;
    for (const auto &[key, view] : m_visible)
        shown.emplace_back(key, view.data());
    std::ranges::sort(shown, [&](const auto &a, const auto &b) { return place(a.first) < place(b.first); });
    QList<QWidget *> order;
    for (const auto &[key, view] : shown)
        order << view;
    return order;
}

CollectionReusableView *CollectionView::supplementaryView(Kind kind, int section) const
{
    const auto it = m_visible.find(Key{kind, {section, 0}});
    return it == m_visible.end() ? nullptr : it->second.data();
}

QRectF CollectionView::frameInView(Kind kind, const IndexPath &indexPath) const
{
    // Headers and footers are stored with row 0, so the row passed for them is dropped.
    const auto it = m_visible.find(Key{kind, kind == Kind::Cell ? indexPath : IndexPath{indexPath.section, 0}});
    if (it == m_visible.end() || !it->second)
        return {};
    return it->second->geometry();
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(const QPointF &contentPoint) const
{
    // The small rectangle just collects candidates and may touch a neighbour; contains() decides.
    // A point in the spacing gives no item. The layout is asked, not the widgets, so items without
    // a view are found too.
    const auto attributes = m_layout->layoutAttributesForElementsInRect(QRectF(contentPoint, QSizeF(1, 1)));
    for (const auto &a : attributes) {
        if (a.kind == Kind::Cell && a.frame.contains(contentPoint))
            return a.indexPath;
    }
    return std::nullopt;
}

qreal CollectionView::maximumOffset() const
{
    // Content shorter than the viewport does not scroll.
    return std::max<qreal>(0, m_layout->collectionViewContentSize().height() - viewport()->height());
}

QSizeF CollectionView::contentSize() const
{
    return m_layout->collectionViewContentSize();
}

void CollectionView::setOffset(qreal offset)
{
    // Clamping before the comparison means that pulling on past an end causes no new layout and no
    // signal.
    offset = std::clamp<qreal>(offset, 0, maximumOffset());
    if (offset == m_offset)
        return;
    m_offset = offset;
    layoutVisible();
    // Emitted after the layout, so that receivers find the views in their new places.
    emit contentOffsetChanged(contentOffset());
}

void CollectionView::setContentOffset(const QPointF &offset)
{
    setOffset(offset.y());
}

void CollectionView::scrollToItemAtIndexPath(const IndexPath &indexPath)
{
    // Leaves one header's height free above the item: a top of 500 with a header of 40 gives
    // offset 460. An index path outside the layout does nothing.
    if (auto a = m_layout->layoutAttributesForItemAtIndexPath(indexPath))
        setOffset(a->frame.top() - m_layout->headerReferenceSize.height());
}

void CollectionView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new width can change the items per row and with them the frames, so the views are recycled
    // and built again as in reloadData().
    for (auto &[key, view] : m_visible)
        recycle(view);
    m_visible.clear();
    prepare();
    m_offset = std::clamp<qreal>(m_offset, 0, maximumOffset());
    layoutVisible();
}

void CollectionView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The offset at the press is kept as the base for the whole drag.
    m_press = Press{event->position(), m_offset, false};
    event->accept();
}

void CollectionView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF delta = event->position() - m_press->position;
    // Small movements still count as a tap. Once dragging is set it stays set until the release,
    // even if the pointer comes back to where it began.
    if (!m_press->dragging && delta.manhattanLength() > TapSlop) {
        m_press->dragging = true;
        emit willBeginDragging();
    }
    if (m_press->dragging)
        setOffset(m_press->offset - delta.y());
}

void CollectionView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_press || event->button() != Qt::LeftButton)
        return;
    const Press press = *m_press;
    // Cleared before the signal and the delegate call, so that code run from them finds no press
    // under way.
    m_press.reset();
    if (press.dragging) {
        emit didEndDragging(false);
        return;
    }
    if (!viewport()->rect().contains(event->position().toPoint()))
        return; // lifted off the view, or taken over by a drag around it
    // The tap counts where it was pressed, not where it was lifted. Adding the offset gives
    // content coordinates: y 50 at offset 200 is 250.
    const QPointF point = press.position + QPointF(0, m_offset);
    // A header drawn over the cells takes the tap.
    for (const auto &[key, view] : m_visible) {
        // Widget geometry is relative to the viewport, so it is compared with the press position
        // without the offset. A footer takes the tap in the same way.
        if (key.kind != Kind::Cell && view && view->isVisible() && view->geometry().contains(press.position.toPoint()))
            return;
    }
    if (const auto indexPath = indexPathForItemAtPoint(point); indexPath && m_delegate)
        m_delegate->didSelectItemAtIndexPath(this, *indexPath);
}

void CollectionView::wheelEvent(QWheelEvent *event)
{
    // Qt reports 120 for one notch of a usual wheel, which makes 60 points here; a device that
    // reports pixels is followed exactly. A positive delta scrolls back towards the top, so it is
    // subtracted.
    const qreal delta =
        event->pixelDelta().isNull() ? event->angleDelta().y() / 120.0 * WheelPointsPerStep : event->pixelDelta().y();
    // Each wheel event is announced as a short drag of its own, so receivers of the drag signals
    // hear of wheel scrolling too.
    emit willBeginDragging();
    setOffset(m_offset - delta);
    emit didEndDragging(false);
    event->accept();
}

} // namespace platform
