#pragma once

#include "WLRangeSlider.h"

// The price sheet's slider: a reader hears each thumb as the price line
// draws its stop ("¥ 300", "不限").
class PriceRangeSlider : public WLRangeSlider
{
    Q_OBJECT

public:
    using WLRangeSlider::WLRangeSlider;

    QString thumbText(double value) const override;
};
