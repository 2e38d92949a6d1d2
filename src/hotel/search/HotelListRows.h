#pragma once

#include "HotelListModel.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace hotel {

// A facility icon of a row and its place in the facility strip.
struct FacilityIcon
{
    int x = 0;
    QString icon;
};

// The texts of one hotel row, made without widgets.
struct HotelRowTexts
{
    QString name;
    bool agreement = false; // "HO_TYPE" "2": "(自签)" and red
    int stars = 0;
    QString starWords;      // the stars drawn, said in words ("四星级"); empty for none
    QString recommendation; // "%@推荐"
    QString address;
    QString price;  // "¥%@起"
    QString digits; // the whole part of the lowest price
    QList<FacilityIcon> facilities;
    QUrl picture; // empty for none
};

// The hotels the result list shows, one row each: records to row texts.
class HotelListRows
{
public:
    void replace(QList<HotelListModel> records) { m_records = std::move(records); }
    void append(const QList<HotelListModel> &records) { m_records.append(records); }
    void clear() { m_records.clear(); }
    int count() const { return int(m_records.size()); }
    bool isEmpty() const { return m_records.isEmpty(); }
    const HotelListModel *record(int row) const;

    // base: the service's address, against which a relative picture address is read.
    static HotelRowTexts textsOf(const HotelListModel &model, const QUrl &base = {});
    // A star count as a reader says it: "三星级"; empty for none.
    static QString starWordsOf(int stars);
    // What a reader hears of a row: what it shows, in the order drawn, the
    // stars in words.
    static QString spokenOf(const HotelRowTexts &texts);
    // Sorted as texts; a part that is no service code leaves its place empty.
    static QList<FacilityIcon> facilitiesOf(const QString &codes);

    // The row height of a screen H points high.
    static qreal rowHeight(int H) { return H * 0.1604; }

private:
    QList<HotelListModel> m_records;
};

} // namespace hotel
