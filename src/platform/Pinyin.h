#pragma once

#include <QString>

namespace platform {

// Chinese text to pinyin: every character's reading in capital letters,
// joined without separators and without tone marks; other letters in
// capitals. Readings of place names that a character-by-character reading
// gets wrong (长沙, 厦门, 蚌埠 …) come from a table looked up first; the
// rest comes from ICU's Han-Latin transform, which is built once per
// process on a worker thread (it takes about a tenth of a second).
class Pinyin
{
public:
    // Starts building the transform in the background; later calls do nothing.
    static void prepare();
    // Waits for the transform when it is not ready yet. Thread-safe.
    static QString fromChinese(const QString &text);
    // The first letter of each character's reading, in capitals ("CD" for 成都).
    static QString initials(const QString &text);
    // Only the table's readings, for texts wholly made of its names; empty otherwise.
    static QString placeNameReading(const QString &name);
};

} // namespace platform
