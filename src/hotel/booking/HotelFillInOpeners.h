#pragma once

#include "booking/FormRow.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace platform {
class NavigationController;
}

// The pages the hotel fill-in page opens for a row, set up from the form's
// values; each hands its answer back through its callback, which the
// caller guards against a page that has gone meanwhile.
namespace hotel::fillin {

// The guest picker, titled so, with the guests chosen so far.
void openGuestPicker(platform::NavigationController *navigation, const QString &title, const QList<QVariantMap> &guests,
                     std::function<void(const QList<QVariantMap> &)> chosen);
// One guest's editor, for a business ("因公") or private ("因私") stay.
void openGuestEditor(platform::NavigationController *navigation, bool business, const QVariantMap &guest,
                     std::function<void(const QVariantMap &)> edited);
// The text page of a message or travel matter row.
void openTextEditor(platform::NavigationController *navigation, const booking::FormRow &row,
                    std::function<void(const QString &)> written);
// The guarantee card form with the last saved rows and the amount.
void openCardForm(platform::NavigationController *navigation, const QString &amount,
                  const QList<booking::FormRow> &rows, std::function<void(const QList<booking::FormRow> &)> saved);

} // namespace hotel::fillin
