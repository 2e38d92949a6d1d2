#pragma once

#include <QWidget>

class QLabel;
namespace platform {
class ImageView;
}
namespace ui {
class Button;
}

// The chosen flight above its cabins: logo, date and flight, times, cities,
// airports and flight time.
class AP_ShippingSpaceHeaderView : public QWidget
{
    Q_OBJECT

public:
    explicit AP_ShippingSpaceHeaderView(QWidget *parent = nullptr);

    platform::ImageView *img = nullptr;
    ui::Button *airlinesDate = nullptr;
    QLabel *startCity = nullptr;
    QLabel *endCity = nullptr;
    QLabel *startDate = nullptr;
    QLabel *endDate = nullptr;
    QLabel *startAirport = nullptr;
    QLabel *endAirport = nullptr;
    QLabel *whenTime = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout(int w, int h);
};
