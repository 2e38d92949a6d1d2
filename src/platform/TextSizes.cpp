/*
 * Looks each measurement up by font, vertical dots per inch and text, and measures with the
 * widget's own metrics only on a miss. Widths and sizes are kept in separate tables, since the
 * static table belongs to the template instance.
 */
#include "TextSizes.h"

#include <QFontMetrics>
#include <QHash>
#include <QWidget>

namespace platform {

namespace {

template <typename Value, typename Measure>
Value measuredOnce(const QWidget *widget, const QString &text, Measure measure)
{
    // The font's sizes in points depend on the screen's dots per inch.
    using Key = std::pair<std::pair<QFont, int>, QString>;
    static QHash<Key, Value> known;
    const Key key{{widget->font(), widget->logicalDpiY()}, text};
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    // Bounds the memory: a full table is emptied at once, and texts still in use are simply
    // measured again.
    if (known.size() >= 4096)
        known.clear();
    const Value value = measure(widget->fontMetrics());
    known.insert(key, value);
    return value;
}

} // namespace

int textAdvance(const QWidget *widget, const QString &text)
{
    return measuredOnce<int>(widget, text,
                             [&](const QFontMetrics &metrics) { return metrics.horizontalAdvance(text); });
}

QSize textSize(const QWidget *widget, const QString &text)
{
    return measuredOnce<QSize>(widget, text,
                               [&](const QFontMetrics &metrics) { return metrics.size(Qt::TextSingleLine, text); });
}

} // namespace platform
