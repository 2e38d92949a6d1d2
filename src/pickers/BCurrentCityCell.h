#pragma once

#include "platform/TableViewCell.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class LNLocationManager;
class LNSearchManager;

namespace platform {
class ActivityIndicator;
}

// "当前城市": locates the device as soon as it is made and offers the city found.
class BCurrentCityCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    using ButtonClickBlock = std::function<void(QPushButton *button)>;

    BCurrentCityCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    QPushButton *GPSButton = nullptr;
    platform::ActivityIndicator *activityIndicatorView = nullptr;
    QLabel *label = nullptr;
    LNLocationManager *locationManager = nullptr;
    LNSearchManager *searchManager = nullptr;
    ButtonClickBlock buttonClickBlock;

    void buttonWhenClick(ButtonClickBlock block) { buttonClickBlock = std::move(block); }

protected:
    void layoutSubviews() override;

private:
    void locate();
    // An empty failure hides the label, for the city's button to show.
    void stopLocating(const QString &failure);
    void layout(int SW);
};
