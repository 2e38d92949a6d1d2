/*
 * Builds a form table from the rows in m_look and turns its input into a save of the whole list.
 * Picked choices and dates go through setRowText into m_texts and the row's cell, while typed text
 * stays in its field. The bar button runs rightItem: input check, loaded check, then the derived
 * form's saveRecord, whose outcome returns to saved. m_texts, m_cells and m_fields all use the row
 * number as index. Leaving the screen forgets the list, so a later save needs a new load.
 */
#include "WholeListFormViewController.h"

#include "FormField.h"
#include "GroupedTable.h"
#include "KSKRoundCornerCell.h"
#include "PopTableView.h"
#include "UIViewGeometry.h"
#include "UWDatePickerView.h"
#include "ValueCell.h"
#include "platform/Alert.h"

#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TextField.h"

#include <QLabel>

WholeListFormViewController::WholeListFormViewController(Look look, QObject *parent)
    : NoNavViewController(parent)
    , m_look(std::move(look))
{
}

WholeListFormViewController::Layout WholeListFormViewController::layout(int W, int H, bool coversScreen)
{
    const qreal C = H - 64;
    Layout l;
    // On a 375 by 667 screen C is 603: a covering table is 603 high from the top, the other starts
    // at 10 and is 517 high.
    l.table = coversScreen ? QRect(0, 0, W, H - 64) : QRectF(0, C * 10 / 603, W, H - C * 150 / 603).toRect();
    l.rowHeight = 45;
    // On a width of 375 the field starts at 125 and is 245 wide, leaving the left third to the
    // icon and title.
    l.field = QRectF(W / 3.0, 0, W * 245.0 / 375, l.rowHeight).toRect();
    l.barButton = QRect(0, 0, 40, 30);
    return l;
}

void WholeListFormViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(m_look.title);
    m_frames = layout(platform::Screen::width(), platform::Screen::height(), m_look.coversScreen);
    view()->setPalette(QPalette(QColor(235, 235, 235)));
    // The frames and starting texts must be set before the table is filled, because makeCell reads
    // both.
    m_texts = initialTexts();

    tableView = ui::groupedTable(m_frames.table, this, view());
    tableView->reloadData();

    navigationItem().setRightBarButtonItem(
        platform::BarButtonItem::withTitle(QStringLiteral("保存"), [this] { rightItem(); }));
    // Either this or viewWillAppear starts the load, depending on the look, so the first showing
    // does not ask twice.
    if (!m_look.loadsOnEveryShowing)
        loadRecords();
}

void WholeListFormViewController::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    if (m_look.loadsOnEveryShowing)
        loadRecords();
}

void WholeListFormViewController::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    // From here until a load succeeds again, rightItem refuses to save.
    wholeList().forget();
}

QString WholeListFormViewController::rowText(int row) const
{
    if (row < 0 || row >= m_look.rows.size())
        return {};
    // Typed text lives in the field alone; for such a row m_texts holds just the starting text.
    if (m_look.rows.at(row).kind == RowKind::Field)
        return ui::fieldText(m_fields.value(row));
    return m_texts.value(row);
}

// Finds a field only after its cell has been made. Entries of m_fields for other kinds of row can
// be null, hence the check.
platform::TextField *WholeListFormViewController::fieldWithTag(int tag) const
{
    for (const QPointer<platform::TextField> &field : m_fields)
        if (field && field->property("tag").toInt() == tag)
            return field;
    return nullptr;
}

void WholeListFormViewController::rightItem()
{
    endEditing();
    // Broken input is reported first, even when the list has not loaded either.
    if (const QString problem = invalidInput(); !problem.isEmpty()) {
        platform::Alert::show(problem, QString(), {});
        return;
    }
    if (!wholeList().isLoaded()) {
        platform::Alert::show(ui::WholeListCore::NotLoaded, QString(), {});
        // A load under way is left to finish; otherwise this press starts one. Either way the user
        // has to press again to save.
        if (!wholeList().isLoading())
            loadRecords();
        return;
    }
    saveRecord([this](const QString &failure) { saved(failure); });
}

void WholeListFormViewController::saved(const QString &failure)
{
    if (!failure.isEmpty()) {
        platform::Alert::show(failure, QString(), {});
        return;
    }
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void WholeListFormViewController::timePick()
{
    setupDateView(0);
}

void WholeListFormViewController::setupDateView(qint32 type)
{
    UWDatePickerView *picker = UWDatePickerView::instanceDatePickerView();
    picker->setDelegate(this);
    picker->type = type;
    picker->show();
}

void WholeListFormViewController::getSelectDate(const QString &date, qint32 type)
{
    // timePick opens the pop-up with 0. A derived form that passes another number to setupDateView
    // has to override this method to get its answer.
    if (type != 0)
        return;
    // The answer names no row, so each date row takes the same day.
    for (int row = 0; row < m_look.rows.size(); ++row)
        if (m_look.rows.at(row).kind == RowKind::Date)
            setRowText(row, date);
}

bool WholeListFormViewController::textField(QLineEdit *, int, int, const QString &)
{
    return true;
}

bool WholeListFormViewController::textFieldShouldReturn(QLineEdit *field)
{
    if (field)
        field->clearFocus();
    return true;
}

void WholeListFormViewController::endEditing()
{
    // Null entries are fine here, since textFieldShouldReturn checks its argument.
    for (const QPointer<platform::TextField> &field : m_fields)
        textFieldShouldReturn(field);
}

int WholeListFormViewController::numberOfRowsInSection(platform::TableView *, int)
{
    return int(m_look.rows.size());
}

platform::TableViewCell *WholeListFormViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                            const platform::IndexPath &indexPath)
{
    // The form's rows hold its input: each row keeps its own cell.
    while (m_cells.size() <= indexPath.row)
        m_cells.append(nullptr);
    // The pointer turns null if the cell is deleted, and a new one is then built.
    if (!m_cells.at(indexPath.row))
        m_cells[indexPath.row] = makeCell(table, indexPath.row);
    return m_cells.at(indexPath.row);
}

KSKRoundCornerCell *WholeListFormViewController::makeCell(platform::TableView *table, int row)
{
    const Row &entry = m_look.rows.at(row);
    auto *cell = new KSKRoundCornerCell(table, platform::TableViewCell::Style::Value1, QString(), m_look.radius,
                                        {0, row}, 0.6, m_look.stroke);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    const bool isField = entry.kind == RowKind::Field;
    // A field row leaves the value label empty, because the text field takes that place.
    ui::fillValueCell(cell, entry.icon, entry.title, isField ? QString() : m_texts.value(row), ui::rowFont());
    if (!isField) {
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
        return cell;
    }
    // Pads the list so that the row can serve as index: if row 2 is made first, entries 0 and 1
    // are null.
    while (m_fields.size() <= row)
        m_fields.append(nullptr);
    platform::TextField *field = ui::formField(m_frames.field, entry.tag, cell);
    field->setText(m_texts.value(row));
    // Goes through the virtual textField, so a derived form can put its own rule on each edit.
    field->shouldChangeCharacters = [this, field](int start, int length, const QString &replacement) {
        return textField(field, start, length, replacement);
    };
    field->shouldReturn = [this, field] { return textFieldShouldReturn(field); };
    m_fields[row] = field;
    return cell;
}

qreal WholeListFormViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    return m_frames.rowHeight;
}

qreal WholeListFormViewController::heightForHeaderInSection(platform::TableView *, int)
{
    return m_look.headerHeight;
}

void WholeListFormViewController::didSelectRowAtIndexPath(platform::TableView *table,
                                                          const platform::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // A row outside the list counts as a field, for which a tap does nothing here.
    const RowKind kind = m_look.rows.value(indexPath.row, Row{RowKind::Field, {}, {}, 0}).kind;
    if (kind == RowKind::Choice)
        chooseAt(indexPath.row);
    else if (kind == RowKind::Date) {
        endEditing();
        timePick();
    }
}

void WholeListFormViewController::chooseAt(int row)
{
    PopTableView *pop = PopTableView::popView();
    pop->setDataSource(m_look.choices);
    pop->setSeleStr(m_texts.value(row));
    if (!m_look.choiceTitle.isEmpty())
        pop->title_1()->setText(m_look.choiceTitle);
    // The row is captured by value, and with the form as context the connection ends when the form
    // is destroyed.
    connect(pop, &PopTableView::popSelectedBlock, this, [this, row](const QString &text) { setRowText(row, text); });
}

void WholeListFormViewController::setRowText(int row, const QString &text)
{
    // A row without a starting text is ignored, so initialTexts must give an entry, even an empty
    // one, for each choice and date row.
    if (row < 0 || row >= m_texts.size())
        return;
    m_texts[row] = text;
    // With no cell yet the text still counts: makeCell takes it from m_texts later.
    if (KSKRoundCornerCell *cell = m_cells.value(row))
        cell->detailTextLabel()->setText(text);
}
