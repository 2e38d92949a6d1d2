#pragma once

#include <QByteArray>

namespace tools {

// A picture whose words are drawn as the font's outlines, in the picture
// itself: each <text> becomes a <path> of the same fill, placed as the
// renderer places the text, and the words stay what a reader hears (the
// picture's title, added when it has none). The outlines are those of the
// family the text names on this machine. A picture without words comes back
// as it was; one that cannot be read gives an empty array.
QByteArray outlined(const QByteArray &svg);

} // namespace tools
