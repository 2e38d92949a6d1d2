/*
 * Words a raw thumb value by its nearest stop's price: 1.4 snaps to 1, "¥ 300".
 */
#include "PriceRangeSlider.h"

#include "PriceStarChoice.h"

using hotel::PriceStarChoice;

QString PriceRangeSlider::thumbText(double value) const
{
    const QString price = PriceStarChoice::priceOf(PriceStarChoice::stopOf(value));
    return value >= PriceStarChoice::LastStop ? price : QStringLiteral("¥ %1").arg(price);
}
