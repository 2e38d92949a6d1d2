/*
 * Builds a benchmark city table: it makes the given folder the Documents root, then writes 3,500
 * generated name and pinyin pairs there as one property list.
 */
#include "CityTable.h"

#include "platform/Documents.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace bench {

void writeCityTable(const QString &dir)
{
    platform::Documents::setRoot(dir);
    const QStringList syllables = {"bei",   "shang", "guang", "shen", "wu",  "tian", "xi", "nan",  "hang", "cheng",
                                   "chong", "chang", "he",    "lan",  "jin", "ning", "an", "qing", "da",   "fu"};
    const QString characters = QStringLiteral("北上广深武天西南杭成重长合兰金宁安青大福");
    QVariantList cities;
    for (int i = 0; i < 3500; ++i) {
        // Base-20 digits of i, lowest first, so no triple repeats below 8,000. For i = 425 they
        // are 5, 1, 1: 天上上 with TIANSHANGSHANG.
        const int a = i % 20, b = (i / 20) % 20, c = (i / 400) % 20;
        cities.append(QVariantMap{{"CY_NAME", QString(characters[a]) + characters[b] + characters[c]},
                                  {"CY_PINYINALL", (syllables[a] + syllables[b] + syllables[c]).toUpper()}});
    }
    platform::Documents::writePropertyList(QStringLiteral("CityData.sql"), cities);
}

} // namespace bench
