#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

namespace platform {
class TableView;
class TableViewCell;
class TextField;
} // namespace platform

// The hotel fill-in page's rows, drawn from the form's values and handing
// what the user does back through callbacks; a row reused from the table
// takes the callbacks of this drawing.
namespace hotel::fillin {

// A new text field of the page, given to the page once to wire.
using FieldMade = std::function<void(platform::TextField *field)>;

// A guest: the name, the department under it; onRemove(row) takes the guest away.
platform::TableViewCell *guestCell(platform::TableView *table, const QVariantMap &guest, int row,
                                   std::function<void(int row)> onRemove);
// The room count "%@间" with its stepper; onChosen(count) on each step.
platform::TableViewCell *roomsCell(platform::TableView *table, const QString &rooms,
                                   std::function<void(const QString &count)> onChosen);
// The authorisation number, its caption red for a strict customer; onCleared(text) after its clear button.
platform::TableViewCell *authorisationCell(platform::TableView *table, const QString &value, bool strict,
                                           const FieldMade &made, std::function<void(const QString &text)> onCleared);
// The contact mobile, the traveller pages' entry row on the agreement page;
// onChange(text) as it is typed or cleared.
platform::TableViewCell *contactCell(platform::TableView *table, bool agreement, const QString &title,
                                     const QString &value, const FieldMade &made,
                                     std::function<void(const QString &text)> onChange);
// Any other row: icon, title and the value or its grey placeholder.
platform::TableViewCell *valueCell(platform::TableView *table, const QString &image, const QString &title,
                                   const QString &shown, bool placeholder);

} // namespace hotel::fillin
