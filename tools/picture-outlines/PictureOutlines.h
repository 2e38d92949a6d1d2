#pragma once

#include <QByteArray>
#include <QString>

namespace tools {

struct Outlined
{
    QByteArray svg; // empty when the picture was refused
    QString refusal; // what was refused, with the element and its line
};

// A picture whose words are drawn as the outlines of one face, in the picture
// itself: each <text> becomes a <path> (one a run of words) of the same fill,
// placed as a renderer places the text, a <tspan> with a place of its own on
// that place, and the words stay what a reader hears (the picture's title,
// added when it has none). Every <text> names the face, and every character
// is the face's own, so that the outlines are the same on every machine where
// the face is installed. What the outlines cannot keep (an attribute, a style
// declaration or a child they do not handle) refuses the picture; one without
// words comes back as it was.
Outlined outlined(const QByteArray &svg, const QString &face);

} // namespace tools
