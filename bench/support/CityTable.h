#pragma once

#include <QString>

namespace bench {

// Writes 3,500 cities with their pinyin into the Documents folder at `dir`
// (made the Documents root), as the launch page stores them.
void writeCityTable(const QString &dir);

} // namespace bench
