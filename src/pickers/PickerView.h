#pragma once

#include "platform/ColorView.h"

#include <functional>

// A screen's root view of one colour (none by default) that lays its parts
// out again on every resize.
class PickerView : public platform::ColorView
{
public:
    explicit PickerView(const QColor &color = Qt::transparent, QWidget *parent = nullptr)
        : platform::ColorView(color, parent)
    {
    }
    std::function<void(int W, int H)> onResize;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        platform::ColorView::resizeEvent(event);
        if (onResize)
            onResize(width(), height());
    }
};
