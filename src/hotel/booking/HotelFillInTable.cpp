#include "HotelFillInTable.h"

#include "HotelFillInRows.h"
#include "HotelFillInSetup.h"
#include "HotelFillInSubmission.h"

#include "booking/OrderForm.h"
#include "pickers/ApproverLevels.h"
#include "platform/IndexPath.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "ui/CustomerRoles.h"

#include <QPointer>

namespace hotel::fillin {

using booking::Kind;

namespace {

// A typed field hands its text to the form as its editing ends.
FieldMade fieldFor(booking::OrderForm *form, Kind kind)
{
    return [form = QPointer<booking::OrderForm>(form), kind](platform::TextField *field) {
        QObject::connect(field, &platform::TextField::didEndEditing, form,
                         [form, field, kind] { form->set(kind, 0, field->text()); });
        field->shouldReturn = [] { return true; };
    };
}

} // namespace

platform::TableViewCell *formCell(platform::TableView *table, HotelFillInSetup *setup, const ApproverLevels &levels,
                                  bool agreement, const platform::IndexPath &indexPath,
                                  std::function<void(const QString &count)> roomsChosen)
{
    booking::OrderForm *form = setup->form();
    QPointer<booking::OrderForm> guarded(form);
    const booking::FormSection *section = form->section(indexPath.section);
    if (section && section->kind == Kind::Traveller)
        return guestCell(table, form->travellers().value(indexPath.row), indexPath.row, [guarded](int row) {
            if (guarded)
                guarded->removeTraveller(row);
        });
    const booking::FormRow *row = form->rowAt(indexPath.section, indexPath.row);
    if (!row)
        return new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("Empty"));
    switch (row->kind) {
    case Kind::Rooms:
        return roomsCell(table, row->value, std::move(roomsChosen));
    case Kind::Contact:
        return contactCell(table, agreement, row->title, row->value, fieldFor(form, Kind::Contact),
                           [guarded](const QString &text) {
                               if (guarded)
                                   guarded->set(Kind::Contact, 0, text);
                           });
    case Kind::AuthorisationNumber:
        return authorisationCell(table, row->value,
                                 CustomerRoles::has(setup->userNumber, HotelFillInSubmission::authorisationRole()),
                                 fieldFor(form, Kind::AuthorisationNumber),
                                 [guarded, table = QPointer<platform::TableView>(table)](const QString &text) {
                                     if (!guarded)
                                         return;
                                     guarded->set(Kind::AuthorisationNumber, 0, text);
                                     if (table)
                                         table->reloadData();
                                 });
    default:
        break;
    }
    const bool approval = row->kind == Kind::Department || row->kind == Kind::Approver;
    return valueCell(table, approval ? QStringLiteral("kongbai_18x18dp") : row->image,
                     approval ? levels.rowLabel(indexPath.section, indexPath.row) : row->title, row->shown(),
                     row->value.isEmpty() && !row->placeholder.isEmpty());
}

} // namespace hotel::fillin
