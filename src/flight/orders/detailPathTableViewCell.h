#pragma once

#include "passengersModel.h"

#include "platform/TableViewCell.h"

#include <QList>

#include <functional>

class QLabel;
class QPushButton;
class detailButton;
struct SegmentLabels;
struct pathModel;
class detailPathTableViewCell;
namespace platform {
class ImageView;
}

// Hears which passenger of a segment card was tapped.
class myTabVdelegate
{
public:
    virtual ~myTabVdelegate() = default;
    virtual void myTabVClick(detailPathTableViewCell *cell, const passengersModel &headerViewModel) = 0;
};

// One flight segment: band, cities, times, airports, fares and a button per
// passenger.
class detailPathTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    detailPathTableViewCell(Style style, const QString &reuseIdentifier, const QList<passengersModel> &proesonArr,
                            QWidget *parent = nullptr);

    QWidget *headerView = nullptr;
    QLabel *detailPLabel = nullptr;
    QLabel *detailYearDate = nullptr;
    platform::ImageView *planNameImage = nullptr;
    QLabel *planNameLabel = nullptr;
    QLabel *goCityLabel = nullptr;
    QLabel *arriveCityLabel = nullptr;
    QLabel *goCityDate = nullptr;
    QLabel *arriveCityDate = nullptr;
    QLabel *goAirport = nullptr;
    QLabel *toAirport = nullptr;
    QLabel *farePlan = nullptr;
    QLabel *taxPlan = nullptr;
    QLabel *servicePlan = nullptr;
    QLabel *tankAirport = nullptr;
    QLabel *articlePlan = nullptr;
    QWidget *wireView = nullptr;
    QLabel *intervalLabel = nullptr;
    QPushButton *rulesButton = nullptr; // "服务改签规则▼"
    std::function<void()> onRules;
    myTabVdelegate *delegate = nullptr;
    int num = 0;

    QList<detailButton *> passengerButtons() const { return m_buttons; }
    void HeadViewAct(detailButton *button);
    // The segment's texts and logo, k its 1-based position in the order.
    void fillSegment(const pathModel &segment, int k);
    // Resizes the flight label to its text and moves the logo left of it.
    void fitFlightLabel();

private:
    SegmentLabels labels() const;

    QList<detailButton *> m_buttons;
};
