#pragma once

#include "AP_SearchControllerModel.h"

#include "platform/TableViewCell.h"

#include <QPointer>
#include <QUrl>

#include <functional>

class QLabel;
namespace platform {
class ImageView;
}
namespace ui {
class Button;
}

// One flight of a flight list. Setting the model rewrites every part; a
// reused row drops its logo and any late image of the flight it showed.
class AP_SearchTableViewCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static const QString Identifier; // "AP_SearchTableViewCellIdentifier"

    explicit AP_SearchTableViewCell(const QString &reuseIdentifier = Identifier, QWidget *parent = nullptr);

    // Called with (flight number, flight date) when the stop-over mark is tapped.
    std::function<void(const QString &flightNo, const QString &date)> searchBlock;

    const AP_SearchControllerModel &model() const { return m_model; }
    void setModel(const AP_SearchControllerModel &model);
    QString date;
    QUrl imgUrl() const { return m_imgUrl; }

    void journeyTimeClick();
    void prepareForReuse() override;

    QLabel *stopOver = nullptr;
    QLabel *startData = nullptr;
    QLabel *endData = nullptr;
    QLabel *startCity = nullptr;
    QLabel *endCity = nullptr;
    QLabel *remainingTickets = nullptr;
    QLabel *discount = nullptr;
    ui::Button *journeyTime = nullptr;
    QLabel *ticketPrices = nullptr;
    QLabel *airlines = nullptr;
    platform::ImageView *airlinesImage = nullptr;
    platform::ImageView *arrow = nullptr;

protected:
    void layoutSubviews() override;

private:
    void layout(int W, int H);

    AP_SearchControllerModel m_model;
    QUrl m_imgUrl;
};
