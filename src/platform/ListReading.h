#pragma once

#include <QList>

class QWidget;

namespace platform {

// A list whose area a screen reader walks in the order its views are drawn,
// top to bottom, rather than in the order they are stacked: rows handed out
// while the list scrolls, and headers kept above the rows they stick over,
// are stacked otherwise. The area's other views (parked rows, the scroll
// indicator) follow in their own order.
class ListReading
{
public:
    virtual ~ListReading() = default;

    // The views of the list's area in the order they are drawn.
    virtual QList<QWidget *> viewsInReadingOrder() const = 0;

    // Called by a list as it is made, with the area it reads through.
    static void install(QWidget *area);
};

} // namespace platform
