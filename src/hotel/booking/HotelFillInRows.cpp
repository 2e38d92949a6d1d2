/*
 * Builds the table cells of the form, asking the table for a spare cell by identifier before
 * making a new one. Set-up that holds for a cell's whole life happens only when it is made, while
 * texts and state-dependent colours are written again on every drawing, because a reused cell
 * still carries those of its last use. Where a signal is connected here, its old connections are
 * dropped first, so one action does not run handlers from earlier drawings.
 */
#include "HotelFillInRows.h"

#include "HotelFillInRoomCell.h"
#include "booking/AuthorizationCell.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "travellers/AP_UITableViewTELCell.h"
#include "travellers/AP_User_NameTableViewCell.h"
#include "ui/Button.h"
#include "ui/ContactPhoneCell.h"

#include <QLabel>

namespace hotel::fillin {

namespace {

// Replaces the label's whole style sheet, so a rule set on it earlier is lost, not merged.
void colour(QLabel *label, const QString &color)
{
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
}

// Holds what is the same for every guest and is done once per cell; guestCell writes the parts
// that differ.
AP_User_NameTableViewCell *newGuestCell(const QString &identifier)
{
    auto *cell = new AP_User_NameTableViewCell(identifier);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    cell->showInsurance(false, 1);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget *hidden : {static_cast<QWidget *>(cell->casualty), static_cast<QWidget *>(cell->insurance),
                            static_cast<QWidget *>(cell->returnTrip), static_cast<QWidget *>(cell->department),
                            static_cast<QWidget *>(cell->typeNo)})
        hidden->hide();
    return cell;
}

// The two kinds of phone row, seen alike.
struct PhoneRow
{
    platform::TableViewCell *cell;
    QLabel *label;
    platform::TextField *field;
};

// Returns the row's parts under common names, so contactCell can style and fill both kinds with
// the same code. The cast is unchecked: a reused cell must have been made with the same agreement
// flag, which holds as long as each flag has its own identifier.
PhoneRow phoneRow(platform::TableViewCell *reused, bool agreement, const QString &identifier)
{
    if (agreement) {
        auto *tel = reused ? static_cast<AP_UITableViewTELCell *>(reused) : new AP_UITableViewTELCell(identifier);
        return {tel, tel->leftLabel, tel->textFileRight};
    }
    auto *phone = reused ? static_cast<ContactPhoneCell *>(reused)
                         : new ContactPhoneCell(platform::TableViewCell::Style::Default, identifier);
    return {phone, phone->leftLabel(), phone->textFileRight()};
}

} // namespace

platform::TableViewCell *guestCell(platform::TableView *table, const QVariantMap &guest, int row,
                                   std::function<void(int)> onRemove)
{
    const QString identifier = QStringLiteral("AP_User_NameTableViewCellIdentifier");
    // The cast is unchecked, so no other cell class may be registered under this identifier.
    auto *cell = static_cast<AP_User_NameTableViewCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = newGuestCell(identifier);
    cell->name->setText(guest.value(QStringLiteral("userName")).toString());
    cell->typeNumber->setText(guest.value(QStringLiteral("orgName")).toString());
    // Written on every drawing: a cell last used for row 2 and now drawn for row 0 must carry 0.
    cell->deleter->setProperty("tag", row);
    // With no receiver named, this drops every connection of the signal, including one made
    // elsewhere. Without it a reused cell would call the old onRemove as well as the new one.
    QObject::disconnect(cell, &AP_User_NameTableViewCell::nameBlock, nullptr, nullptr);
    QObject::connect(cell, &AP_User_NameTableViewCell::nameBlock, cell, std::move(onRemove));
    return cell;
}

platform::TableViewCell *roomsCell(platform::TableView *table, const QString &rooms,
                                   std::function<void(const QString &)> onChosen)
{
    auto *cell =
        static_cast<HotelFillInRoomCell *>(table->dequeueReusableCellWithIdentifier(HotelFillInRoomCell::Identifier));
    if (!cell)
        cell = new HotelFillInRoomCell;
    // The stepper reads the count back by cutting one character off this text, so the suffix must
    // stay exactly one character long.
    cell->roomNumber->setText(QStringLiteral("%1间").arg(rooms));
    cell->roomBlock = std::move(onChosen);
    return cell;
}

platform::TableViewCell *authorisationCell(platform::TableView *table, const QString &value, bool strict,
                                           const FieldMade &made, std::function<void(const QString &)> onCleared)
{
    auto *cell =
        static_cast<AuthorizationCell *>(table->dequeueReusableCellWithIdentifier(AuthorizationCell::Identifier));
    if (!cell) {
        cell = new AuthorizationCell;
        // Called only for a new cell, so the page wires the field once however often the row is
        // redrawn. The callback must not be empty, as calling an empty std::function throws.
        made(cell->textFlid);
    }
    cell->textFlid->setText(value);
    // Both colours are set explicitly, so a reused cell returns to grey when the customer is not
    // strict.
    colour(cell->textTitle, strict ? QStringLiteral("#FF0000") : QStringLiteral("#6d6d6d"));
    QObject::disconnect(cell, &AuthorizationCell::deleteBlock, nullptr, nullptr);
    QObject::connect(cell, &AuthorizationCell::deleteBlock, cell, std::move(onCleared));
    return cell;
}

platform::TableViewCell *contactCell(platform::TableView *table, bool agreement, const QString &title,
                                     const QString &value, const FieldMade &made,
                                     std::function<void(const QString &)> onChange)
{
    // Each kind keeps its own phone row; both hand the number over alike.
    const QString identifier = agreement ? QStringLiteral("ContactSign") : QStringLiteral("Contact");
    platform::TableViewCell *reused = table->dequeueReusableCellWithIdentifier(identifier);
    const PhoneRow row = phoneRow(reused, agreement, identifier);
    // The test is on the cell from the table, not on row.cell, which phoneRow has filled by now in
    // both cases.
    if (!reused) {
        row.cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        colour(row.label, QStringLiteral("#6d6d6d"));
        row.field->setStyleSheet(QStringLiteral("border: none; background: transparent; color: #333333;"));
        row.field->setInputMethodHints(Qt::ImhPreferNumbers);
        row.field->setAccessibleName(QStringLiteral("联系电话"));
        made(row.field);
    }
    row.label->setText(title);
    row.field->setText(value);
    // The two cell classes declare separate signals, so the old handler has to be dropped and the
    // new one connected per class. The cell is also the context object, so the connection ends
    // with it.
    if (agreement) {
        auto *tel = static_cast<AP_UITableViewTELCell *>(row.cell);
        QObject::disconnect(tel, &AP_UITableViewTELCell::blockTEL, nullptr, nullptr);
        QObject::connect(tel, &AP_UITableViewTELCell::blockTEL, tel, std::move(onChange));
    } else {
        auto *phone = static_cast<ContactPhoneCell *>(row.cell);
        QObject::disconnect(phone, &ContactPhoneCell::blockTEL, nullptr, nullptr);
        QObject::connect(phone, &ContactPhoneCell::blockTEL, phone, std::move(onChange));
    }
    return row.cell;
}

platform::TableViewCell *valueCell(platform::TableView *table, const QString &image, const QString &title,
                                   const QString &shown, bool placeholder)
{
    // One identifier serves all the plain rows, so a cell may come back from a row with another
    // icon, title or colour; everything that varies must be set below the creation branch.
    const QString identifier = QStringLiteral("HotelFillInControllerIndexPath");
    platform::TableViewCell *cell = table->dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, identifier);
        cell->textLabel()->setFont(platform::Fonts::system(14));
        cell->detailTextLabel()->setFont(platform::Fonts::system(14));
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    }
    cell->imageView()->setPixmap(platform::Images::named(image));
    cell->textLabel()->setText(title);
    cell->detailTextLabel()->setText(shown);
    colour(cell->textLabel(), QStringLiteral("#6d6d6d"));
    // The flag alone decides the grey; an empty value is not detected here.
    colour(cell->detailTextLabel(), placeholder ? QStringLiteral("#c7c7c7") : QStringLiteral("#333333"));
    return cell;
}

} // namespace hotel::fillin
