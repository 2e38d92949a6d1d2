#pragma once

#include "IndexPath.h"
#include "ListReading.h"
#include "Touches.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace platform {

class CollectionView;
class ScrollIndicator;

// A header, footer or cell of a collection view; recycled by identifier.
class CollectionReusableView : public QWidget
{
    Q_OBJECT
public:
    explicit CollectionReusableView(QWidget *parent = nullptr);
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    // Called before the view is handed out again.
    virtual void prepareForReuse() {}

private:
    friend class CollectionView;
    QString m_reuseIdentifier;
};

class CollectionViewCell : public CollectionReusableView
{
    Q_OBJECT
public:
    // Read as the texts it shows and the state of a mark it shows.
    explicit CollectionViewCell(QWidget *parent = nullptr);
};

// Where one element goes, in content coordinates.
struct CollectionViewLayoutAttributes
{
    enum class Kind { Cell, Header, Footer };
    Kind kind = Kind::Cell;
    IndexPath indexPath; // row = item; 0 for headers and footers
    QRectF frame;
    int zIndex = 0;
};

// Sections of equal items placed left to right in rows, each section with
// an optional header above and footer below. Subclasses may move elements
// (pinned headers) in layoutAttributesForElementsInRect().
class CollectionViewFlowLayout
{
public:
    using Attributes = CollectionViewLayoutAttributes;

    virtual ~CollectionViewFlowLayout() = default;

    QSizeF itemSize{50, 50};
    qreal minimumLineSpacing = 10;
    qreal minimumInteritemSpacing = 10;
    QMarginsF sectionInset;
    QSizeF headerReferenceSize;
    QSizeF footerReferenceSize;

    CollectionView *collectionView() const { return m_view; }

    // Recomputes the geometry from the view's data source and width.
    virtual void prepareLayout();
    QSizeF collectionViewContentSize() const;
    virtual QList<Attributes> layoutAttributesForElementsInRect(const QRectF &rect) const;
    std::optional<Attributes> layoutAttributesForItemAtIndexPath(const IndexPath &indexPath) const;
    std::optional<Attributes> layoutAttributesForHeader(int section) const;
    std::optional<Attributes> layoutAttributesForFooter(int section) const;
    // Whether a scroll asks for new attributes (pinned elements do).
    virtual bool shouldInvalidateLayoutForBoundsChange(const QRectF &) const { return false; }

private:
    friend class CollectionView;
    struct Section
    {
        qreal top = 0;
        qreal headerHeight = 0;
        qreal itemsTop = 0;
        int items = 0;
        int perRow = 1;
        int rows = 0;
        qreal itemsBottom = 0;
        qreal footerHeight = 0;
        qreal bottom = 0;
    };
    QRectF itemFrame(int section, int item) const;

    CollectionView *m_view = nullptr;
    std::vector<Section> m_sections;
    qreal m_width = 0;
    qreal m_height = 0;
};

class CollectionViewDataSource
{
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView *) { return 1; }
    virtual int numberOfItemsInSection(CollectionView *collectionView, int section) = 0;
    virtual CollectionViewCell *cellForItemAtIndexPath(CollectionView *collectionView, const IndexPath &indexPath) = 0;
    // Headers and footers; null shows none.
    virtual CollectionReusableView *viewForSupplementaryElement(CollectionView *, CollectionViewLayoutAttributes::Kind,
                                                                int)
    {
        return nullptr;
    }
};

class CollectionViewDelegate
{
public:
    virtual ~CollectionViewDelegate() = default;
    virtual void didSelectItemAtIndexPath(CollectionView *, const IndexPath &) {}
};

// Sections of items in a flow layout. Only the elements in view (and a
// margin) have widgets, recycled while scrolling; registered factories
// make new ones.
class CollectionView : public QAbstractScrollArea, public ListReading
{
    Q_OBJECT
public:
    using Kind = CollectionViewLayoutAttributes::Kind;
    using Factory = std::function<CollectionReusableView *()>;
    static constexpr int VisibleMargin = 50;
    static constexpr int TapSlop = Touches::TapSlop;

    // The view owns the layout.
    explicit CollectionView(CollectionViewFlowLayout *layout, QWidget *parent = nullptr);
    ~CollectionView() override;

    CollectionViewFlowLayout *collectionViewLayout() const { return m_layout; }
    CollectionViewDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(CollectionViewDataSource *dataSource) { m_dataSource = dataSource; }
    CollectionViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(CollectionViewDelegate *delegate) { m_delegate = delegate; }

    void registerClass(const QString &identifier, Factory factory);
    // A recycled view of that identifier or a new one from its factory; null when unregistered.
    CollectionReusableView *dequeueReusableView(const QString &identifier);
    template <class T>
    T *dequeueReusable(const QString &identifier)
    {
        return qobject_cast<T *>(dequeueReusableView(identifier));
    }

    void reloadData();
    // Sections added after the last: lays them out, keeping the views shown.
    void appendSections();
    int numberOfSections() const { return int(m_counts.size()); }
    int numberOfItemsInSection(int section) const;

    CollectionViewCell *cellForItemAtIndexPath(const IndexPath &indexPath) const;
    QList<IndexPath> indexPathsForVisibleItems() const;
    CollectionReusableView *supplementaryView(Kind kind, int section) const;
    std::optional<IndexPath> indexPathForItemAtPoint(const QPointF &contentPoint) const;

    QPointF contentOffset() const { return QPointF(0, m_offset); }
    void setContentOffset(const QPointF &offset);
    QSizeF contentSize() const;
    void scrollToItemAtIndexPath(const IndexPath &indexPath);
    // The frame of an element in view coordinates, as laid out now.
    QRectF frameInView(Kind kind, const IndexPath &indexPath) const;

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);

    // Each section's header, items and footer, as far as shown.
    QList<QWidget *> viewsInReadingOrder() const override;

signals:
    void contentOffsetChanged(const QPointF &offset);
    void willBeginDragging();
    // The finger lifted after a drag (or a wheel step ended). The view does
    // not coast on, so `decelerate` is always false.
    void didEndDragging(bool decelerate);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct Key
    {
        Kind kind;
        IndexPath indexPath;
        auto operator<=>(const Key &) const = default;
    };
    struct Press
    {
        QPointF position;
        qreal offset = 0;
        bool dragging = false;
    };

    void prepare();
    void layoutVisible();
    // The content area whose views exist: the view and a margin around it.
    QRectF laidOutRect() const;
    // The scroll range and indicator after the content changed.
    void followContent();
    void recycle(CollectionReusableView *view);
    void setOffset(qreal offset);
    qreal maximumOffset() const;

    CollectionViewFlowLayout *m_layout;
    ScrollIndicator *m_indicator;
    CollectionViewDataSource *m_dataSource = nullptr;
    CollectionViewDelegate *m_delegate = nullptr;
    std::vector<int> m_counts;
    QHash<QString, Factory> m_factories;
    QHash<QString, QList<QPointer<CollectionReusableView>>> m_pool;
    std::map<Key, QPointer<CollectionReusableView>> m_visible;
    std::optional<Press> m_press;
    qreal m_offset = 0;
    QColor m_backgroundColor = Qt::white;
    bool m_layingOut = false;
};

} // namespace platform
