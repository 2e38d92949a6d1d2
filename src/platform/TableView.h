#pragma once

#include "IndexPath.h"
#include "ListReading.h"
#include "LoadMoreFooter.h"
#include "RefreshControl.h"
#include "TableViewCell.h"
#include "TableViewDataSource.h"
#include "TableViewDelegate.h"
#include "Touches.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QSet>

#include <map>
#include <optional>
#include <vector>

class QAbstractAnimation;

namespace platform {

class ScrollIndicator;
class TableSectionIndex;

// A list of sections and rows fed by a data source. Heights come from the
// delegate without building rows; row widgets exist only for the rows in view
// (plus VisibleMargin points above and below) and are recycled through
// dequeueReusableCellWithIdentifier() while scrolling. Content coordinates
// start at the top of the table header view; contentOffset() is the content
// point shown at the top of the view.
class TableView : public QAbstractScrollArea, public ListReading
{
    Q_OBJECT
    Q_PROPERTY(QPointF contentOffset READ contentOffset WRITE setContentOffset NOTIFY contentOffsetChanged)

public:
    // Grouped: grey background, sections apart, headers scroll away.
    // Plain: section headers stay at the top while their section shows.
    enum class Style { Plain, Grouped };
    enum class ScrollPosition { None, Top, Middle, Bottom };
    enum class SeparatorStyle { None, SingleLine };
    using EditingStyle = TableViewDataSource::EditingStyle;

    static constexpr qreal AutomaticDimension = TableViewDelegate::AutomaticDimension;
    static constexpr qreal DefaultRowHeight = 44;
    static constexpr int VisibleMargin = 44;
    // Presses that move less than this are taps.
    static constexpr int TapSlop = Touches::TapSlop;

    explicit TableView(Style style = Style::Plain, QWidget *parent = nullptr);
    ~TableView() override;

    Style style() const { return m_style; }

    // Neither is owned; both usually are the screen showing the table.
    TableViewDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(TableViewDataSource *dataSource);
    TableViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(TableViewDelegate *delegate);

    // --- Data ---
    // Asks the data source again for everything; clears the selection.
    void reloadData();
    // These keep the selection (moved along with inserted or deleted rows).
    void reloadRowsAtIndexPaths(const QList<IndexPath> &indexPaths);
    void reloadSections(const QList<int> &sections);
    void insertRowsAtIndexPaths(const QList<IndexPath> &indexPaths);
    void deleteRowsAtIndexPaths(const QList<IndexPath> &indexPaths);
    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRowsInSection(int section) const;

    // --- Rows ---
    // A recycled cell of that identifier, prepared for reuse, or null.
    TableViewCell *dequeueReusableCellWithIdentifier(const QString &identifier);
    // The cell shown for the row, or null when the row is out of view.
    TableViewCell *cellForRowAtIndexPath(const IndexPath &indexPath) const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell *cell) const;
    // The row at a point in content coordinates.
    std::optional<IndexPath> indexPathForRowAtPoint(const QPointF &point) const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    QList<TableViewCell *> visibleCells() const;
    QWidget *headerViewForSection(int section) const;
    QWidget *footerViewForSection(int section) const;
    // The pull control, the table header, each section's header, rows and
    // footer, the table footer and the load-more footer, as far as shown.
    QList<QWidget *> viewsInReadingOrder() const override;
    // In content coordinates; empty for a row or section that does not exist.
    QRectF rectForRowAtIndexPath(const IndexPath &indexPath) const;
    QRectF rectForSection(int section) const;

    // --- Scrolling ---
    QPointF contentOffset() const { return QPointF(0, m_offset); }
    void setContentOffset(const QPointF &offset);
    void setContentOffset(const QPointF &offset, bool animated);
    QSizeF contentSize() const;
    void scrollToRowAtIndexPath(const IndexPath &indexPath, ScrollPosition position, bool animated);
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool showsVerticalScrollIndicator() const { return m_showsIndicator; }
    void setShowsVerticalScrollIndicator(bool shows);
    // Lets a drag pull the content past its ends; it springs back on release.
    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }

    // --- Selection ---
    // Programmatic changes call no delegate method.
    void selectRowAtIndexPath(const IndexPath &indexPath, bool animated = false,
                              ScrollPosition position = ScrollPosition::None);
    void deselectRowAtIndexPath(const IndexPath &indexPath, bool animated = false);
    std::optional<IndexPath> indexPathForSelectedRow() const;
    QList<IndexPath> indexPathsForSelectedRows() const;
    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows) { m_allowsMultipleSelection = allows; }
    bool allowsSelectionDuringEditing() const { return m_allowsSelectionDuringEditing; }
    void setAllowsSelectionDuringEditing(bool allows) { m_allowsSelectionDuringEditing = allows; }
    // In edit mode every row shows a selection circle and taps toggle rows.
    bool allowsMultipleSelectionDuringEditing() const { return m_allowsMultipleSelectionDuringEditing; }
    void setAllowsMultipleSelectionDuringEditing(bool allows);

    // --- Editing ---
    bool isEditing() const { return m_editing; }
    // Edit mode shows a red delete control on editable rows; switching it
    // clears the selection.
    void setEditing(bool editing, bool animated = false);
    // Reveals the delete button of an editable row, as a swipe to the left does.
    void showDeleteConfirmationForRow(const IndexPath &indexPath);
    void hideDeleteConfirmation();
    // The revealed delete button, or null.
    QPushButton *deleteConfirmationButton() const;

    // --- Look ---
    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height);
    // Used when the delegate answers AutomaticDimension; automatic by default.
    qreal sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(qreal height);
    qreal sectionFooterHeight() const { return m_sectionFooterHeight; }
    void setSectionFooterHeight(qreal height);
    // Scrolled with the content, kept as wide as the table at their own
    // height. The table owns them and deletes the one replaced.
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    void setTableHeaderView(QWidget *view);
    QWidget *tableFooterView() const { return m_tableFooterView; }
    void setTableFooterView(QWidget *view);
    SeparatorStyle separatorStyle() const { return m_separatorStyle; }
    void setSeparatorStyle(SeparatorStyle style);
    // Left and right insets of the separator lines; left 15 by default.
    QMargins separatorInset() const { return m_separatorInset; }
    void setSeparatorInset(const QMargins &inset);
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor &color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor sectionIndexColor() const { return m_sectionIndexColor; }
    void setSectionIndexColor(const QColor &color);
    QColor sectionIndexBackgroundColor() const { return m_sectionIndexBackgroundColor; }
    void setSectionIndexBackgroundColor(const QColor &color);
    // The index strip on the right, shown while the data source gives titles.
    TableSectionIndex *sectionIndexView() const { return m_sectionIndex; }

    // --- Pull-to-refresh and load-more; the table owns them ---
    RefreshControl *refreshControl() const { return m_refreshControl; }
    void setRefreshControl(RefreshControl *control);
    LoadMoreFooter *loadMoreFooter() const { return m_loadMoreFooter; }
    void setLoadMoreFooter(LoadMoreFooter *footer);

signals:
    void contentOffsetChanged(const QPointF &offset);
    void willBeginDragging();
    void didEndDragging();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private slots:
    void onCellDeleteConfirmed();
    void onCellEditingControlTapped();

private:
    void applyBackgroundColor();

    struct SectionGeometry
    {
        qreal top = 0; // relative to the end of the table header view
        qreal headerHeight = 0;
        qreal footerHeight = 0;
        qreal bottom = 0;
        int firstRow = 0; // flat index of the section's first row
        int rowCount = 0;
    };
    struct Press
    {
        QPointF position;
        qreal offset = 0;
        std::optional<IndexPath> row;
        bool dragging = false;
        bool handled = false; // by a swipe, or by dismissing a delete button
    };

    // Geometry
    void rebuildGeometry();
    qreal resolvedRowHeight(const IndexPath &indexPath) const;
    qreal resolvedHeaderHeight(int section, const QString &title) const;
    qreal resolvedFooterHeight(int section, const QString &title) const;
    qreal resolvedSectionViewHeight(qreal asked, qreal tableDefault, const QString &title) const;
    qreal sectionsTop() const;
    qreal sectionsHeight() const;
    qreal loadMoreTop() const;
    qreal contentHeight() const;
    qreal minimumOffset() const;
    qreal maximumOffset() const;
    qreal clampedOffset(qreal offset) const;
    bool isValid(const IndexPath &indexPath) const;
    int flatIndex(const IndexPath &indexPath) const;
    IndexPath indexPathOfFlat(int flat) const;

    // Layout
    void layout();
    void layoutRows(qreal top, qreal bottom);
    void layoutSectionViews(qreal top, qreal bottom);
    void layoutChrome();
    void placeSectionView(std::map<int, QPointer<QWidget>> &views, int section, bool header, qreal top, qreal height);
    void hideSectionViewsExcept(std::map<int, QPointer<QWidget>> &views, const QSet<int> &shown);
    void updateIndicator();
    void updateSectionIndex();
    int toViewport(qreal contentY) const;

    // Cells
    TableViewCell *makeCell(const IndexPath &indexPath);
    void adoptCell(TableViewCell *cell, const IndexPath &indexPath);
    void configureCell(TableViewCell *cell, const IndexPath &indexPath);
    void recycleCell(TableViewCell *cell);
    void recycleAllCells();
    void forgetFromPool(TableViewCell *cell);
    void replaceTableView(QPointer<QWidget> &slot, QWidget *view);
    void retireSectionViews(const QList<int> &sections);
    void deleteRetiredViews();
    QWidget *makeDefaultSectionView(const QString &title) const;
    TableViewCell::EditingControl editingControlFor(const IndexPath &indexPath) const;
    bool canEdit(const IndexPath &indexPath) const;

    // Changes
    void reloadKeepingSelection();
    void dropInvalidSelection();
    void refreshSelectionMarks();

    // Interaction
    void setOffset(qreal offset);
    void dragTo(const QPointF &position);
    void endDrag();
    void tapAt(const QPointF &position);
    void tapRow(const IndexPath &indexPath);
    void selectByTap(const IndexPath &indexPath, bool multiple);
    void scrollToSectionIndex(int index);
    void checkLoadMore();
    void onRefreshStateChanged();
    void stopScrollAnimation();
    void setPressedHighlight(bool highlighted);

    Style m_style;
    TableViewDataSource *m_dataSource = nullptr;
    TableViewDelegate *m_delegate = nullptr;

    std::vector<SectionGeometry> m_sections;
    std::vector<qreal> m_rowTops;
    std::vector<qreal> m_rowBottoms;

    std::map<IndexPath, QPointer<TableViewCell>> m_visibleCells;
    QHash<QString, QList<QPointer<TableViewCell>>> m_pool;
    QList<QPointer<TableViewCell>> m_dequeued;
    std::map<int, QPointer<QWidget>> m_headerViews;
    std::map<int, QPointer<QWidget>> m_footerViews;
    QList<QPointer<QWidget>> m_retiredViews;

    QList<IndexPath> m_selection; // in the order chosen
    std::optional<IndexPath> m_deleteConfirmationRow;
    std::optional<Press> m_press;

    qreal m_offset = 0;
    qreal m_rowHeight = DefaultRowHeight;
    qreal m_sectionHeaderHeight = AutomaticDimension;
    qreal m_sectionFooterHeight = AutomaticDimension;
    QPointer<QWidget> m_tableHeaderView;
    QPointer<QWidget> m_tableFooterView;
    SeparatorStyle m_separatorStyle = SeparatorStyle::SingleLine;
    QMargins m_separatorInset{15, 0, 0, 0};
    QColor m_separatorColor;
    QColor m_backgroundColor;
    QColor m_sectionIndexColor;
    QColor m_sectionIndexBackgroundColor = Qt::transparent;

    TableSectionIndex *m_sectionIndex;
    ScrollIndicator *m_indicator;
    QPointer<RefreshControl> m_refreshControl;
    QPointer<LoadMoreFooter> m_loadMoreFooter;
    QPointer<QAbstractAnimation> m_scrollAnimation;

    bool m_scrollEnabled = true;
    bool m_showsIndicator = true;
    bool m_bounces = true;
    bool m_allowsSelection = true;
    bool m_allowsMultipleSelection = false;
    bool m_allowsSelectionDuringEditing = false;
    bool m_allowsMultipleSelectionDuringEditing = false;
    bool m_editing = false;
    bool m_layingOut = false;
    bool m_layoutPending = false;
    bool m_reloadPending = false;
};

} // namespace platform
