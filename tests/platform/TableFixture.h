/*
 * Gives table tests a scriptable source and a table to drive with synthetic mouse input. A test
 * fills in the source's lists and hooks, then calls load(), which hands that one object to the
 * table as both data source and delegate. Taps and drags go to the table's widgets as real Qt
 * events, and what the table reports back collects in the source's log, in order, as entries such
 * as "select 0-3".
 */
#pragma once

#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "support/AppFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>

namespace platform {
// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of
// IndexPath. Failed comparisons then print {0, 3} instead of raw bytes.
inline void PrintTo(const IndexPath &path, std::ostream *out)
{
    *out << '{' << path.section << ", " << path.row << '}';
}
} // namespace platform

namespace platform::testing {

// A data source and delegate over a list of row counts, logging what the
// table asks and reports.
class TableSource : public TableViewDataSource, public TableViewDelegate
{
public:
    QList<int> rows;
    QStringList headerTitles;
    QStringList indexTitles;
    // A hook left empty gives a plain answer: index title 4 leads to section 4, rows take
    // AutomaticDimension, no row is editable, and a commit is only logged.
    std::function<int(int)> sectionForIndex;
    std::function<qreal(const IndexPath &)> rowHeight;
    std::function<bool(const IndexPath &)> editable;
    std::function<TableViewCell *(TableView *, const IndexPath &)> makeCell;
    std::function<void(const IndexPath &)> onCommit;
    QString deleteTitle;
    // Counts cells built because the reuse queue had none to give. Reused cells and those from
    // makeCell are not counted.
    int created = 0;
    QStringList log;

    int numberOfSections(TableView *) override { return int(rows.size()); }
    // value() answers 0 for a section past the end of the list, where operator[] would assert.
    int numberOfRowsInSection(TableView *, int section) override { return rows.value(section); }

    TableViewCell *cellForRowAtIndexPath(TableView *table, const IndexPath &path) override
    {
        if (makeCell)
            return makeCell(table, path);
        TableViewCell *cell = table->dequeueReusableCellWithIdentifier(QStringLiteral("row"));
        if (!cell) {
            cell = new TableViewCell(TableViewCell::Style::Default, QStringLiteral("row"));
            ++created;
        }
        cell->textLabel()->setText(name(path));
        return cell;
    }

    QString titleForHeaderInSection(TableView *, int section) override { return headerTitles.value(section); }
    bool canEditRowAtIndexPath(TableView *, const IndexPath &path) override { return editable && editable(path); }
    void commitEditingStyle(TableView *, EditingStyle style, const IndexPath &path) override
    {
        log.append((style == EditingStyle::Delete ? QStringLiteral("delete ") : QStringLiteral("edit ")) + name(path));
        if (onCommit)
            onCommit(path);
    }
    QStringList sectionIndexTitles(TableView *) override { return indexTitles; }
    int sectionForSectionIndexTitle(TableView *, const QString &, int index) override
    {
        return sectionForIndex ? sectionForIndex(index) : index;
    }

    qreal heightForRowAtIndexPath(TableView *, const IndexPath &path) override
    {
        return rowHeight ? rowHeight(path) : AutomaticDimension;
    }
    void didSelectRowAtIndexPath(TableView *, const IndexPath &path) override
    {
        log.append(QStringLiteral("select ") + name(path));
    }
    void didDeselectRowAtIndexPath(TableView *, const IndexPath &path) override
    {
        log.append(QStringLiteral("deselect ") + name(path));
    }
    QString titleForDeleteConfirmationButton(TableView *table, const IndexPath &path) override
    {
        return deleteTitle.isEmpty() ? TableViewDelegate::titleForDeleteConfirmationButton(table, path) : deleteTitle;
    }

    static QString name(const IndexPath &path) { return QStringLiteral("%1-%2").arg(path.section).arg(path.row); }
};

// A phone-sized table over a TableSource, shown offscreen.
class TableTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        makeTable(TableView::Style::Plain);
    }

    void TearDown() override
    {
        // The table goes before the application fixture is torn down, and while the source it
        // points to still exists.
        table.reset();
        AppFixture::TearDown();
    }

    void makeTable(TableView::Style style)
    {
        table = std::make_unique<TableView>(style);
        table->resize(375, 667);
        table->show();
    }

    void load(const QList<int> &rows)
    {
        // The rows are set first, so the table finds the new counts whenever it asks.
        source.rows = rows;
        table->setDataSource(&source);
        table->setDelegate(&source);
    }

    QWidget *viewport() const { return table->viewport(); }

    QPoint centerOf(const IndexPath &path) const
    {
        // Row rects are in content coordinates, mouse events in viewport ones. Row 11 of 44-point
        // rows without headers has its centre at 484 + 22 = 506; scrolled by 300, that is 206 in
        // the viewport.
        return table->rectForRowAtIndexPath(path).center().toPoint() - table->contentOffset().toPoint();
    }

    void send(QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport(), &event);
    }

    // Press, move in steps, release: a finger dragging over the table.
    void drag(const QPoint &from, const QPoint &to, int steps = 8)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Multiplying before dividing makes the last move land exactly on the end point, whatever
        // the number of steps.
        for (int i = 1; i <= steps; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    void tapRow(const IndexPath &path) { QTest::mouseClick(table->cellForRowAtIndexPath(path), Qt::LeftButton); }

    // Declared before the table, so it is destroyed after it.
    TableSource source;
    std::unique_ptr<TableView> table;
};

} // namespace platform::testing
