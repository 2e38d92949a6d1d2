#pragma once

#include <QList>
#include <QString>

namespace platform {

class TableViewCell;

// Rows outlive the list they were shown in, hidden, so that the next list of
// their kind shows its first rows in them instead of building them again (a
// screenful or so of each kind, for the screen they were made for). A list
// that hands its rows here sets again, on every row it takes, whatever it
// ties a row to.
namespace KeptRows {

void keep(const QList<TableViewCell *> &rows);
// A kept row of that reuse identifier, prepared for reuse, or null.
TableViewCell *take(const QString &identifier);
// Drops every row kept: they still show the last user's data, hidden.
void forget();

} // namespace KeptRows

} // namespace platform
