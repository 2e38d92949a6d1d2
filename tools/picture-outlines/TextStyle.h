#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>

namespace tools {

// What a <text> or one of its <tspan>s says of the words it holds: their
// face, size and weight, where a line starts and how it is anchored, and the
// paint carried over to the outlines as it was written. A <tspan> starts from
// its <text>'s, as it inherits them.
struct TextStyle
{
    QString family;
    qreal size = 0;
    int weight = 400;
    QString anchor = QStringLiteral("start");
    QList<QPair<QString, QString>> paint; // fill, fill-opacity
    // The element's own place, not inherited.
    std::optional<qreal> x, y, dx, dy;
};

// Reads the attributes and the style= declarations of a <text> (isText) or a
// <tspan> into style; an empty answer when all of them are handled, else what
// is not ("attribute "rotate"", "style font-style:italic").
QString readTextStyle(const QXmlStreamAttributes &attributes, bool isText, TextStyle *style);

// The attributes of a <text> that concern the element as a whole (transform,
// opacity, id), as written.
QList<QPair<QString, QString>> wholeTextAttributes(const QXmlStreamAttributes &attributes);

// Whether an element around a <text> sets something of its words, which the
// outlines would miss.
QString wordsSetAround(const QXmlStreamAttributes &attributes);

} // namespace tools
