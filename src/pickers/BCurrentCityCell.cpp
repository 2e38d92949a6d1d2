/*
 * Builds a table row that finds the device's position and turns it into a button with the city's
 * name. The constructor makes the button, spinner and label, then calls locate(), which connects
 * to the location manager before starting it. A position found goes to the search manager for its
 * address, and both the answer and any failure pass through stopLocating(). Clicks on the button
 * go to buttonClickBlock, if one is set.
 */
#include "BCurrentCityCell.h"

#include "CityButtons.h"
#include "LNLocationManager.h"
#include "LNSearchManager.h"
#include "platform/ActivityIndicator.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString kFailed = QStringLiteral("定位失败");

} // namespace

BCurrentCityCell::BCurrentCityCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    setBackgroundColor(QColor(250, 250, 250));
    setSelectionStyle(SelectionStyle::None);
    GPSButton = pickers::makeCityButton(contentView(), 0.8);
    connect(GPSButton, &QPushButton::clicked, this, [this] {
        if (buttonClickBlock)
            buttonClickBlock(GPSButton);
    });
    activityIndicatorView = new platform::ActivityIndicator(contentView());
    activityIndicatorView->setColor(Qt::gray);
    activityIndicatorView->hide();
    label = new QLabel(QStringLiteral("定位中..."), contentView());
    label->setFont(platform::Fonts::system(16));
    locationManager = new LNLocationManager(this);
    searchManager = new LNSearchManager(this);
    layout(platform::Screen::width());
    locate();
}

void BCurrentCityCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    layout(platform::Screen::width());
}

void BCurrentCityCell::layout(int SW)
{
    const int w = pickers::cityButtonWidth(SW);
    GPSButton->setGeometry(15, 15, w, 36);
    activityIndicatorView->setGeometry(15, 15, 36, 36);
    // Starts where the spinner ends, 15 + 36 = 51. The label overlaps the button's rectangle, so a
    // city found hides it before the button appears.
    label->setGeometry(51, 15, w, 36);
}

void BCurrentCityCell::locate()
{
    connect(locationManager, &LNLocationManager::started, this, [this] {
        GPSButton->hide();
        activityIndicatorView->show();
        activityIndicatorView->startAnimating();
    });
    connect(locationManager, &LNLocationManager::located, this, [this](const QGeoCoordinate &location) {
        searchManager->startReverseGeocode(
            location, [this](const std::optional<LNLocationGeocoder> &place, const QString &error) {
                // The place, its city and the city's text can each be missing. All are tested
                // before the dereference below, and any gap counts as a failure.
                if (!error.isEmpty() || !place || !place->city || place->city->isEmpty())
                    return stopLocating(kFailed);
                stopLocating({});
                // Takes the suffix off, so "上海市" reads "上海".
                GPSButton->setText(QString(*place->city).remove(QStringLiteral("市")));
                GPSButton->show();
            });
    });
    connect(locationManager, &LNLocationManager::failed, this, [this] { stopLocating(kFailed); });
    // Comes after the connections, so that a signal sent during the start is not lost.
    locationManager->startLocation();
}

void BCurrentCityCell::stopLocating(const QString &failure)
{
    // The row stops turning either way: with the city's button, or with the failure in words.
    activityIndicatorView->stopAnimating();
    activityIndicatorView->hide();
    label->setText(failure);
    label->setVisible(!failure.isEmpty());
}
