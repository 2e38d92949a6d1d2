/*
 * Turns hotel records into the texts, icons and picture address of a list row, without touching
 * widgets. textsOf does the whole conversion and calls the star and facility helpers; spokenOf
 * then joins its result for a screen reader.
 */
#include "HotelListRows.h"

#include "HotelServices.h"

#include "ui/TextNumbers.h"

#include <QStringList>

namespace hotel {

const HotelListModel *HotelListRows::record(int row) const
{
    // The pointer leads into m_records, so it must not be kept across replace, append or clear.
    return row >= 0 && row < m_records.size() ? &m_records.at(row) : nullptr;
}

QList<FacilityIcon> HotelListRows::facilitiesOf(const QString &codes)
{
    QList<FacilityIcon> icons;
    if (codes.isEmpty())
        return icons;
    QStringList parts = codes.split(QLatin1Char(','));
    // The order is that of text, not numbers: "3,10" becomes "10", "3", at x 0 and 22. The offset
    // uses the part's index, so a skipped part leaves a gap.
    parts.sort();
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int code = parts.at(i).trimmed().toInt(&ok);
        const QString icon = ok ? HotelServices::iconOf(code) : QString();
        if (!icon.isEmpty())
            icons.append({22 * i, icon});
    }
    return icons;
}

QString HotelListRows::starWordsOf(int stars)
{
    static const QString numerals = QStringLiteral("一二三四五六七八九");
    if (stars <= 0)
        return {};
    // 4 picks index 3, "四"; 10 is past the nine numerals and is written "10星级".
    return (stars <= numerals.size() ? QString(numerals.at(stars - 1)) : QString::number(stars))
        + QStringLiteral("星级");
}

QString HotelListRows::spokenOf(const HotelRowTexts &texts)
{
    QStringList parts{texts.name, texts.starWords, texts.recommendation, texts.price, texts.address};
    // Without this an absent star text would leave two separators in a row.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

HotelRowTexts HotelListRows::textsOf(const HotelListModel &model, const QUrl &base)
{
    HotelRowTexts texts;
    texts.agreement = model.HO_TYPE == QLatin1String("2");
    texts.name = texts.agreement ? QStringLiteral("(自签)%1").arg(model.HO_HOTEL_NAME) : model.HO_HOTEL_NAME;
    texts.stars = qMax(0, ui::integerValue(model.HO_XGREAD));
    texts.starWords = starWordsOf(texts.stars);
    texts.recommendation = QStringLiteral("%1推荐").arg(model.HO_HP);
    texts.address = model.HO_HOTEL_ADDRESS;
    texts.digits = QString::number(ui::integerValue(model.HO_MIN_FEE));
    texts.price = QStringLiteral("¥%1起").arg(texts.digits);
    texts.facilities = facilitiesOf(model.HO_SS1);
    if (!model.HO_IMG_URL.isEmpty()) {
        const QUrl url(model.HO_IMG_URL);
        texts.picture = url.isRelative() && base.isValid() ? base.resolved(url) : url;
    }
    return texts;
}

} // namespace hotel
