#pragma once

#include <QList>
#include <QString>

namespace flight {

// One city record of the domestic city table or of the built-in list.
struct CityRecord
{
    QString CY_NAME;
    QString CY_CODE;
    QString CY_PINYIN;
    QString CY_PINYINALL;
};

// Turns the names on the search form into city records: an equal name wins,
// the built-in record over the table's; failing that, the first record whose
// name contains the text, table first. An empty text finds nothing.
class CityResolver
{
public:
    explicit CityResolver(QList<CityRecord> table = {});

    // The downloaded table "CityData.sql"; empty when missing or unreadable.
    static QList<CityRecord> readTable();
    static const QList<CityRecord> &builtIn();

    const CityRecord *resolve(const QString &text) const;
    // The first record of the table whose name contains the text.
    QString firstTableNameContaining(const QString &text) const;

private:
    QList<CityRecord> m_table;
};

} // namespace flight
