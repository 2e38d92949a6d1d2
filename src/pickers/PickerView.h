#pragma once

#include <QWidget>

#include <functional>

// A screen's root view that lays its parts out again on every resize.
class PickerView : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void(int W, int H)> onResize;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (onResize)
            onResize(width(), height());
    }
};
