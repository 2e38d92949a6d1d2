#pragma once

#include "IndexPath.h"

#include <QString>

class QWidget;

namespace platform {

class TableView;
class TableViewCell;

// How a table looks and what its taps do. Every method has a default.
// Heights are in points; TableView::AutomaticDimension asks the table for its
// default (rowHeight(), or a header fitting the section's title).
class TableViewDelegate
{
public:
    static constexpr qreal AutomaticDimension = -1;

    virtual ~TableViewDelegate() = default;

    // Asked for every row on each reload, without building the row.
    virtual qreal heightForRowAtIndexPath(TableView *, const IndexPath &) { return AutomaticDimension; }
    virtual qreal heightForHeaderInSection(TableView *, int) { return AutomaticDimension; }
    virtual qreal heightForFooterInSection(TableView *, int) { return AutomaticDimension; }
    // Asked while the section comes into view; the table owns the view it
    // gets and deletes it once the section leaves the view or on reload.
    virtual QWidget *viewForHeaderInSection(TableView *, int) { return nullptr; }
    virtual QWidget *viewForFooterInSection(TableView *, int) { return nullptr; }

    virtual void willDisplayCell(TableView *, TableViewCell *, const IndexPath &) {}
    virtual void didSelectRowAtIndexPath(TableView *, const IndexPath &) {}
    virtual void didDeselectRowAtIndexPath(TableView *, const IndexPath &) {}

    virtual QString titleForDeleteConfirmationButton(TableView *, const IndexPath &) { return QStringLiteral("删除"); }
};

} // namespace platform
