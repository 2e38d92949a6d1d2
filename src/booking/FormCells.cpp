/*
 * Turns the rows of an order form into table cells and carries typed text back into the form. A
 * place is looked up in the form, the row's kind and the page's look choose the cell class, and a
 * cell is taken from the table's reuse pool or made. Signals are connected once, when a cell is
 * made, while its content is filled in again at each draw, because a reused cell still carries
 * another row's. In the other direction, the end of editing or a clear button reaches
 * OrderForm::set through typeInto.
 */
#include "FormCells.h"

#include "AP_UITableViewTELCell.h"
#include "AP_User_NameTableViewCell.h"
#include "AuthorizationCell.h"
#include "OrderForm.h"
#include "TableViewTELCell.h"
#include "train_OrderThreeTableViewCell.h"

#include "platform/ImageView.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/ContactPhoneCell.h"
#include "ui/DatePoor.h"
#include "ui/ValueCell.h"

#include <QLabel>

namespace booking {

namespace {

using Cell = platform::TableViewCell;

// Dynamic property that marks the field of an entry row, so that entryField can tell it from other
// text fields in a cell.
const char *const EntryKind = "booking.entryKind";

// Runs at each draw, so an unchanged sheet is not set again: setStyleSheet makes Qt work out the
// widget's style anew.
void setStyle(QWidget *widget, const QString &style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

// An entry row's parts, drawn from the row. fieldStyle: the cell's own field
// look, with %1 for the row's colour.
void fillEntry(platform::ImageView *icon, QLabel *caption, platform::TextField *field, const FormRow &row,
               const QString &fieldStyle)
{
    icon->setImageNamed(row.image);
    caption->setText(row.title);
    setStyle(caption, QStringLiteral("color: %1;").arg(row.titleColor));
    // An entry row shows its empty state through the field itself, so the hint goes here and the
    // row's placeholder is not used.
    field->setPlaceholderText(row.hint);
    field->setAccessibleName(row.title);
    setStyle(field, fieldStyle.arg(row.valueColor));
    // What is being typed stays until its editing ends.
    if (!field->hasFocus() && field->text() != row.value)
        field->setText(row.value);
}

// A missing key reads as an empty string, so an incomplete traveller still draws.
QString text(const QVariantMap &traveller, const char *key)
{
    return traveller.value(QLatin1String(key)).toString();
}

} // namespace

// The form is held as a plain pointer and not owned: it has to outlive this object, unless it is
// null.
FormCells::FormCells(OrderForm *form, FormLook look, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_look(std::move(look))
{
}

// A kind added to the enum counts as drawn here until it is named in this test.
bool FormCells::draws(Kind kind)
{
    return kind != Kind::Leg && kind != Kind::Train && kind != Kind::Seat && kind != Kind::Rooms;
}

Cell *FormCells::cell(platform::TableView *table, const platform::IndexPath &at)
{
    const FormSection *section = m_form ? m_form->section(at.section) : nullptr;
    if (!section)
        return nullptr;
    // Tested before rowAt, because a traveller section has no rows of its own and would otherwise
    // end up as an empty cell. An index past the travellers gives an empty map, hence a row with
    // blank texts.
    if (section->kind == Kind::Traveller)
        return travellerRow(table, m_form->travellers().value(at.row), at.row);
    const FormRow *row = m_form->rowAt(at.section, at.row);
    // The section exists but the row does not: a blank cell is returned, since null is kept for
    // rows the page draws itself and for unknown sections.
    if (!row) {
        Cell *empty = table->dequeueReusableCellWithIdentifier(QStringLiteral("Empty"));
        return empty ? empty : new Cell(Cell::Style::Default, QStringLiteral("Empty"));
    }
    if (!draws(row->kind))
        return nullptr;
    if (row->kind == Kind::Contact || row->kind == Kind::AuthorisationNumber)
        return entryRow(table, *row);
    return valueRow(table, *row);
}

Cell *FormCells::valueRow(platform::TableView *table, const FormRow &row)
{
    const QString identifier = QStringLiteral("FormValueRow");
    Cell *cell = table->dequeueReusableCellWithIdentifier(identifier);
    // These settings depend on the look alone, which stays the same after construction, so a
    // reused cell already has them.
    if (!cell) {
        cell = new Cell(Cell::Style::Value1, identifier);
        cell->setAccessoryType(Cell::AccessoryType::DisclosureIndicator);
        cell->setSelectionStyle(m_look.highlights ? Cell::SelectionStyle::Default : Cell::SelectionStyle::None);
        if (m_look.border > 0)
            cell->setBorder(m_look.border, QColor(199, 199, 199));
    }
    // displayed() may shorten the value: with hidesOther set, "开会/其它" is drawn as "开会", while the
    // form keeps the full text.
    ui::fillValueCell(cell, row.image, row.title, row.displayed(), m_look.font, row.titleColor, row.displayedColor());
    if (m_look.namedByTitle)
        cell->setAccessibleName(row.name.isEmpty() ? row.title.trimmed() : row.name);
    return cell;
}

// Expects a contact or authorisation number row; a row of another kind would be drawn as a number.
Cell *FormCells::entryRow(platform::TableView *table, const FormRow &row)
{
    return row.kind == Kind::Contact ? phoneCell(table, row) : numberCell(table, row);
}

// Call once for each new cell, as a second call would write each edit twice. The mark is set
// before cellMade goes out, so a directly connected slot can already find the field with
// entryField.
void FormCells::hearEntry(Kind kind, Cell *cell, platform::TextField *field)
{
    cell->setSelectionStyle(Cell::SelectionStyle::None);
    field->setProperty(EntryKind, int(kind));
    connect(field, &platform::TextField::didEndEditing, this, [this, kind, field] { typeInto(kind, field->text()); });
    emit cellMade(kind, cell);
}

// Row 0 is the first row of the kind in the whole form, so two entry rows of one kind would both
// write to the first. Without a form the text is dropped.
void FormCells::typeInto(Kind kind, const QString &text)
{
    if (m_form)
        m_form->set(kind, 0, text);
}

Cell *FormCells::phoneCell(platform::TableView *table, const FormRow &row)
{
    // Each cell class has its own reuse identifier, so the cast fits what the table returns; if it
    // gives null, a new cell is made.
    if (m_look.phone == FormLook::Phone::Tel) {
        const QString identifier = QStringLiteral("AP_UITableViewTELCell");
        auto *cell = qobject_cast<AP_UITableViewTELCell *>(table->dequeueReusableCellWithIdentifier(identifier));
        if (!cell) {
            cell = new AP_UITableViewTELCell(identifier);
            // A preference for the on-screen keyboard, not a filter: letters can still be entered.
            cell->textFileRight->setInputMethodHints(Qt::ImhPreferNumbers);
            connect(cell, &AP_UITableViewTELCell::blockTEL, this, [this] { typeInto(Kind::Contact, QString()); });
            hearEntry(Kind::Contact, cell, cell->textFileRight);
        }
        fillEntry(cell->leftImg, cell->leftLabel, cell->textFileRight, row,
                  QStringLiteral("border: none; background: transparent; color: %1;"));
        return cell;
    }
    const QString identifier = QStringLiteral("ContactPhoneCell");
    auto *cell = qobject_cast<ContactPhoneCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new ContactPhoneCell(Cell::Style::Default, identifier);
        connect(cell, &ContactPhoneCell::blockTEL, this, [this] { typeInto(Kind::Contact, QString()); });
        hearEntry(Kind::Contact, cell, cell->textFileRight());
    }
    fillEntry(cell->leftImg(), cell->leftLabel(), cell->textFileRight(), row,
              QStringLiteral("background: transparent; color: %1;"));
    return cell;
}

Cell *FormCells::numberCell(platform::TableView *table, const FormRow &row)
{
    if (m_look.number == FormLook::Number::Authorization) {
        auto *cell =
            qobject_cast<AuthorizationCell *>(table->dequeueReusableCellWithIdentifier(AuthorizationCell::Identifier));
        if (!cell) {
            cell = new AuthorizationCell;
            platform::TextField *field = cell->textFlid;
            // AuthorizationCell leaves its field untouched, and fillEntry skips a focused field.
            // Without the clear here, the old number would stay visible and be written back when
            // editing ends.
            connect(cell, &AuthorizationCell::deleteBlock, this, [this, field] {
                field->clear();
                typeInto(Kind::AuthorisationNumber, QString());
            });
            hearEntry(Kind::AuthorisationNumber, cell, field);
        }
        // The font size is repeated because a new sheet replaces the one set in the constructor.
        // With the default colour #333333 both strings are equal, so setStyle does nothing.
        fillEntry(cell->image, cell->textTitle, cell->textFlid, row,
                  QStringLiteral("background: transparent; color: %1; font-size: 14px;"));
        return cell;
    }
    const QString identifier = QStringLiteral("TableViewTELCell");
    auto *cell = qobject_cast<TableViewTELCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new TableViewTELCell(identifier);
        connect(cell, &TableViewTELCell::telBlock, this, [this] { typeInto(Kind::AuthorisationNumber, QString()); });
        hearEntry(Kind::AuthorisationNumber, cell, cell->textFild);
    }
    fillEntry(cell->img, cell->title, cell->textFild, row, QStringLiteral("background: transparent; color: %1;"));
    return cell;
}

// Searches the cell's children at all depths and returns the first marked field. A null cell is
// accepted and gives null.
platform::TextField *FormCells::entryField(Cell *cell)
{
    for (auto *field : cell ? cell->findChildren<platform::TextField *>() : QList<platform::TextField *>())
        if (field->property(EntryKind).isValid())
            return field;
    return nullptr;
}

// Draws a traveller in one of three forms chosen by the look. The map is read by key and not
// changed.
Cell *FormCells::travellerRow(platform::TableView *table, const QVariantMap &traveller, int row)
{
    if (m_look.travellers == FormLook::Travellers::Train) {
        auto *cell = qobject_cast<train_OrderThreeTableViewCell *>(
            table->dequeueReusableCellWithIdentifier(train_OrderThreeTableViewCell::Identifier));
        if (!cell) {
            cell = new train_OrderThreeTableViewCell;
            cell->setAccessoryType(Cell::AccessoryType::DisclosureIndicator);
            connect(cell, &train_OrderThreeTableViewCell::deleteBtnAction, this, &FormCells::travellerDeleted);
            emit cellMade(Kind::Traveller, cell);
        }
        // Refreshed at each draw, since a reused cell may have stood at another place, and places
        // shift when a traveller is removed.
        cell->indexRow = row;
        // The whole document is masked, type and number together.
        cell->show(text(traveller, "userName"), text(traveller, "orgName"),
                   DatePoor::stringNSMakeRange(text(traveller, "userType") + QStringLiteral("  ")
                                               + text(traveller, "userNo")));
        return cell;
    }
    // Guests need their own identifier although the class is the same: the parts hidden when a
    // guest cell is made are not shown again, so a shared pool could give a named traveller a cell
    // without its department.
    const bool guests = m_look.travellers == FormLook::Travellers::Guests;
    const QString identifier =
        guests ? QStringLiteral("AP_User_NameTableViewCellIdentifier") : QStringLiteral("AP_User_NameTableViewCell");
    auto *cell = qobject_cast<AP_User_NameTableViewCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new AP_User_NameTableViewCell(identifier);
        cell->setSelectionStyle(Cell::SelectionStyle::None);
        cell->setAccessoryType(Cell::AccessoryType::DisclosureIndicator);
        if (guests) {
            // A guest shows the name and, where the document would be, the department.
            cell->showInsurance(false, 1);
            for (QWidget *hidden : {static_cast<QWidget *>(cell->casualty), static_cast<QWidget *>(cell->insurance),
                                    static_cast<QWidget *>(cell->returnTrip), static_cast<QWidget *>(cell->department),
                                    static_cast<QWidget *>(cell->typeNo)})
                hidden->hide();
        }
        connect(cell, &AP_User_NameTableViewCell::nameBlock, this, &FormCells::travellerDeleted);
        emit cellMade(Kind::Traveller, cell);
    }
    // The same refresh of the place as for the train cell, kept here on the delete button.
    cell->deleter->setProperty("tag", row);
    cell->name->setText(text(traveller, "userName"));
    // Returns before the document fields are read, so a guest's document type and number never
    // reach the cell.
    if (guests) {
        cell->typeNumber->setText(text(traveller, "orgName"));
        return cell;
    }
    cell->department->setText(text(traveller, "orgName"));
    cell->typeNumber->setText(text(traveller, "userType"));
    // Here the number alone is masked; the type stands in its own label, unmasked.
    cell->typeNo->setText(DatePoor::stringNSMakeRange(text(traveller, "userNo")));
    return cell;
}

} // namespace booking
