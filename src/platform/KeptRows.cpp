/*
 * Parks table rows by reuse identifier under one holder widget, so that a later list can take them
 * instead of building new ones. keep() moves rows into the holder and records them, take() hands
 * back the latest usable one, and forget() deletes those still parked. Entries hold their row
 * through a QPointer, so a row destroyed elsewhere reads as null and is passed over.
 */
#include "KeptRows.h"

#include "Screen.h"
#include "TableViewCell.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSize>

namespace platform::KeptRows {

namespace {

constexpr int Limit = 12; // of each kind: a screenful and a few more

struct Kept
{
    QPointer<TableViewCell> row;
    QSize screen;
};

QSize screen()
{
    return {Screen::width(), Screen::height()};
}

// Never shown; gone before the application's widgets are.
QWidget *keeper()
{
    static QPointer<QWidget> holder;
    if (!holder) {
        holder = new QWidget;
        holder->setObjectName(QStringLiteral("keptRows"));
        // Runs as the QCoreApplication is destroyed; deleting the holder deletes the rows still
        // parented to it.
        qAddPostRoutine([] { delete holder; });
    }
    return holder;
}

QHash<QString, QList<Kept>> &kept()
{
    static QHash<QString, QList<Kept>> rows;
    return rows;
}

} // namespace

void keep(const QList<TableViewCell *> &rows)
{
    for (TableViewCell *row : rows) {
        if (!row || row->reuseIdentifier().isEmpty())
            continue;
        QList<Kept> &same = kept()[row->reuseIdentifier()];
        // Entries whose row is gone are dropped first, so that they don't count towards the limit.
        same.removeIf([](const Kept &k) { return !k.row; });
        // Past the limit the row keeps its present parent, which goes on owning it.
        if (same.size() >= Limit)
            continue;
        row->setParent(keeper());
        same.append({row, screen()});
    }
}

TableViewCell *take(const QString &identifier)
{
    const auto found = kept().find(identifier);
    if (found == kept().end())
        return nullptr;
    while (!found->isEmpty()) {
        const Kept k = found->takeLast();
        if (!k.row)
            continue;
        if (k.screen != screen()) { // its fonts and places are another screen's
            delete k.row;
            continue;
        }
        // The row is not reparented here: the taker must give it a parent of its own.
        k.row->prepareForReuse();
        return k.row;
    }
    return nullptr;
}

void forget()
{
    for (const QList<Kept> &same : std::as_const(kept()))
        for (const Kept &k : same)
            delete k.row.data();
    kept().clear();
}

} // namespace platform::KeptRows
