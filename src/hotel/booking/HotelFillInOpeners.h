#pragma once

#include "booking/FormRow.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QVariantMap>

class AP_TextEditingTwo;
class AP_User_NameTableViewController;
class DBController;
class HotelUserController;
namespace platform {
class NavigationController;
}

// The pages the hotel fill-in page opens for a row, set up from the form's
// values and pushed; the page hears each one's answer by its signal.
namespace hotel::fillin {

// The guest picker, titled so, with the guests chosen so far.
AP_User_NameTableViewController *openGuestPicker(platform::NavigationController *navigation, const QString &title,
                                                 const QList<QVariantMap> &guests);
// The guests as the picker hands them back.
QList<QVariantMap> guestsOf(const QJsonArray &picked);
// One guest's editor, for a business ("因公") or private ("因私") stay.
HotelUserController *openGuestEditor(platform::NavigationController *navigation, bool business,
                                     const QVariantMap &guest);
// The text page of a message or travel matter row.
AP_TextEditingTwo *openTextEditor(platform::NavigationController *navigation, const booking::FormRow &row);
// The guarantee card form with the last saved rows and the amount.
DBController *openCardForm(platform::NavigationController *navigation, const QString &amount,
                           const QList<booking::FormRow> &rows);

} // namespace hotel::fillin
