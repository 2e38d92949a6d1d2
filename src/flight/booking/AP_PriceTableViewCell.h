#pragma once

#include "flight/search/AP_Obj_H_SeatListModel.h"

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
}

// The price breakdown of the confirm page: total, fares, airport and fuel
// taxes, flight accident insurance and service fee. The owner writes the
// amount texts.
class AP_PriceTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit AP_PriceTableViewCell(const QString &reuseIdentifier = QStringLiteral("AP_PriceTableViewCell"),
                                   QWidget *parent = nullptr);

    static qreal rowHeight(int H) { return 160.0 * H / 667; }

    // Kept; shown nowhere.
    AP_Obj_H_SeatListModel model;
    void setModel(const AP_Obj_H_SeatListModel &leg) { model = leg; }

    platform::ImageView *moneyImageView = nullptr;
    QLabel *theTotalAmount = nullptr;
    QLabel *whatTotalAmount = nullptr;
    QLabel *ticket = nullptr;
    QLabel *whatTicket = nullptr;
    QLabel *infrastructureOrFuel = nullptr;
    QLabel *whatInfrastructureOrFuel = nullptr;
    QLabel *boatIdea = nullptr;
    QLabel *whatBoatIdea = nullptr;
    QLabel *serviceFee = nullptr;
    QLabel *whatServiceFee = nullptr;

protected:
    void layoutSubviews() override;

private:
    void createUI();
    void layout(int W, int H);

    QWidget *m_rule = nullptr;
};
