/*
 * Shows each record as a table section: row 0 carries the delete button, and the rows after it
 * take their text from the subclass. Records are read through loadRecords when the page appears
 * and forgotten when it disappears. Loads and saves end in a callback that reloads the table,
 * which then asks recordCount again for its sections. Frames are worked out once in viewDidLoad
 * and serve the table callbacks from then on.
 */
#include "WholeListViewController.h"

#include "Button.h"
#include "GroupedTable.h"
#include "KSKRoundCornerCell.h"
#include "Push.h"
#include "UIColorHex.h"
#include "UIViewGeometry.h"
#include "ValueCell.h"
#include "platform/Alert.h"

#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"

#include <QLabel>

namespace {
// The delete button scales with the screen in layout(); on a 667 high screen it comes out at just
// this height.
constexpr qreal kDeleteRowHeight = 31;
constexpr qreal kRowHeight = 44;
} // namespace

WholeListViewController::WholeListViewController(Look look, QObject *parent)
    : NoNavViewController(parent)
    , m_look(std::move(look))
{
}

WholeListViewController::Layout WholeListViewController::layout(int W, int H)
{
    // Proportions refer to a height of 667 less 64. At H = 667, C is 603: the table takes y 10 to
    // 538 and the button 553 to 603, with a gap of 15 between them.
    const qreal C = H - 64;
    Layout l;
    l.table = QRectF(0, C * 10 / 603, W, C * 528 / 603).toRect();
    l.addButton = QRectF(0, C * 553 / 603, W, C * 50 / 603).toRect();
    l.footerHeight = C * 10 / 603;
    // The 41.0 keeps the width in floating point, as W is an int. With W = 320 it is 34.99, which
    // toSize() rounds to 35.
    l.deleteButton = QSizeF(W * 41.0 / 375, C * 31 / 603).toSize();
    return l;
}

void WholeListViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(m_look.title);
    // Must come before the table is made, which takes its frame from here. The footer height and
    // the delete button's size are read from it later, when the table asks for them.
    m_frames = layout(platform::Screen::width(), platform::Screen::height());
    view()->setPalette(QPalette(QColor(235, 235, 235)));

    tableView = ui::groupedTable(m_frames.table, this, view());
    tableView->setShowsVerticalScrollIndicator(m_look.scrolls);
    tableView->setBounces(m_look.scrolls);

    addButton = new ui::Button(view());
    addButton->setObjectName(QStringLiteral("add"));
    addButton->setGeometry(m_frames.addButton);
    addButton->setTitle(m_look.addTitle);
    addButton->setTitleColor(Qt::white);
    addButton->setTitleColor(ui::colorWithHexString(QStringLiteral("#333333")), ui::Button::Selected);
    addButton->setImage(platform::Images::named(QStringLiteral("icon_certificate_add")));
    addButton->setStyleSheet(QStringLiteral("background: #079ceb; border: none; font-size: 16px;"));
    // The Selected title colour serves as a pressed look, on at press and off at release. The
    // button is the context object, so neither connection outlives it.
    connect(addButton, &QPushButton::pressed, addButton, [b = addButton] { b->setSelected(true); });
    connect(addButton, &QPushButton::released, addButton, [b = addButton] { b->setSelected(false); });
    connect(addButton, &QPushButton::clicked, this, [this] { openAddPage(); });
}

void WholeListViewController::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    loadList();
}

void WholeListViewController::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    // The reload has to follow the forget, since the table takes its sections from recordCount.
    // The other way round it would keep groups whose records are gone.
    wholeList().forget();
    tableView->reloadData();
}

void WholeListViewController::loadList()
{
    // An empty failure string means success, so the empty message appears only after a load that
    // worked and brought no records.
    loadRecords([this](const QString &failure) {
        tableView->reloadData();
        // A failed load is no empty list: say what went wrong instead.
        if (!failure.isEmpty())
            platform::Alert::show(failure, QString(), {});
        else if (recordCount() == 0)
            platform::Alert::show(m_look.emptyMessage, QString(), {});
    });
}

void WholeListViewController::deleteAt(int index)
{
    // The index was fixed when the button was made, so it can point past the end once the list has
    // shrunk or been forgotten. Such a tap does nothing.
    if (index < 0 || index >= recordCount())
        return;
    saveWithout(index, [this](const QString &failure) {
        if (!failure.isEmpty())
            platform::Alert::show(failure, QString(), {});
        // Reloads on failure as well as success. After a delete the later records move up, and the
        // cells need buttons with new indexes: removing 0 of three turns records 1 and 2 into 0
        // and 1.
        tableView->reloadData();
    });
}

void WholeListViewController::openAddPage()
{
    ui::push(this, makeAddPage());
}

int WholeListViewController::numberOfSections(platform::TableView *)
{
    return recordCount();
}

int WholeListViewController::numberOfRowsInSection(platform::TableView *, int)
{
    // One more than the look's rows, for the delete row. Two look rows give table rows 0 to 2,
    // with look row 0 at table row 1.
    return int(m_look.rows.size()) + 1;
}

platform::TableViewCell *WholeListViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                        const platform::IndexPath &indexPath)
{
    auto *cell = KSKRoundCornerCell::cellWithTableView(table, platform::TableViewCell::Style::Value1, 0, indexPath, 0.6,
                                                       QColor(199, 199, 199));
    cell->setIndexPath(indexPath);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    if (indexPath.row == 0) {
        // Blanks the icon and texts, in case the cell held a record row before.
        ui::fillValueCell(cell, QString(), QString(), QString(), ui::rowFont());
        cell->setAccessoryView(deleteButton(indexPath.section));
        return cell;
    }
    const Row &row = m_look.rows.at(indexPath.row - 1);
    // Takes away a delete button that an earlier use of the cell may have left.
    cell->setAccessoryView(nullptr);
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    ui::fillValueCell(cell, row.icon, row.title, rowText(indexPath.section, indexPath.row - 1),
                      ui::rowFont(QStringLiteral("Arial")));
    return cell;
}

QWidget *WholeListViewController::deleteButton(int index)
{
    auto *button = new ui::Button;
    button->setObjectName(QStringLiteral("delete"));
    button->setProperty("tag", index);
    button->resize(m_frames.deleteButton);
    button->setImage(platform::Images::named(QStringLiteral("icon_certificate_delete")));
    button->setFlat(true);
    connect(button, &QPushButton::clicked, this, [this, index] { deleteAt(index); });
    return button;
}

qreal WholeListViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    return indexPath.row == 0 ? kDeleteRowHeight : kRowHeight;
}

qreal WholeListViewController::heightForHeaderInSection(platform::TableView *, int)
{
    // Nearly nothing, so the gap between groups comes from the footer height.
    return 0.1;
}

qreal WholeListViewController::heightForFooterInSection(platform::TableView *, int)
{
    return m_frames.footerHeight;
}

void WholeListViewController::didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // The row is not checked, so a tap on row 0 beside its button opens the edit page too. The
    // bound covers a tap on a section whose record is gone.
    if (indexPath.section < recordCount())
        ui::push(this, makeEditPage(indexPath.section));
}

void WholeListViewController::willDisplayCell(platform::TableView *table, platform::TableViewCell *cell,
                                              const platform::IndexPath &indexPath)
{
    // The delete row and the group's first record row read as one: no line between them.
    if (indexPath.row == 0)
        cell->setSeparator(false, table->separatorInset(), table->separatorColor());
}
