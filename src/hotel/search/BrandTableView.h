#pragma once

#include "RecordTableView.h"

// The keyword page's brands: three rows until "更多品牌" unfolds them.
class BrandTableView : public RecordTableView
{
    Q_OBJECT
public:
    explicit BrandTableView(QWidget *parent = nullptr)
        : RecordTableView(parent)
    {
        mainInteger = 3;
    }
    std::function<void(const QString &text)> &brandBlock = recordBlock;
};
