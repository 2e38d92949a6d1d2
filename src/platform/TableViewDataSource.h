#pragma once

#include "IndexPath.h"

#include <QString>
#include <QStringList>

namespace platform {

class TableView;
class TableViewCell;

// What a table shows. Screens implement the rows; the rest has defaults.
class TableViewDataSource
{
public:
    enum class EditingStyle { None, Delete, Insert };

    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView *) { return 1; }
    virtual int numberOfRowsInSection(TableView *tableView, int section) = 0;
    // A cell for the row, dequeued or new; the table takes ownership.
    // Null is shown as an empty row.
    virtual TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) = 0;

    // Shown in a default header (or footer) view when the delegate gives none.
    virtual QString titleForHeaderInSection(TableView *, int) { return {}; }
    virtual QString titleForFooterInSection(TableView *, int) { return {}; }

    // Swipe-to-delete and the edit-mode delete control appear only on rows
    // that can be edited.
    virtual bool canEditRowAtIndexPath(TableView *, const IndexPath &) { return false; }
    // The user confirmed the delete; the screen updates its data and calls
    // deleteRowsAtIndexPaths() or reloadData().
    virtual void commitEditingStyle(TableView *, EditingStyle, const IndexPath &) {}

    // The titles of the index strip on the right; none hides it.
    virtual QStringList sectionIndexTitles(TableView *) { return {}; }
    // The section a touched index title scrolls to.
    virtual int sectionForSectionIndexTitle(TableView *, const QString &, int index) { return index; }
};

} // namespace platform
