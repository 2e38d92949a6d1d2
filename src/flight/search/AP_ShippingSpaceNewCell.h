#pragma once

#include "AP_SearchControllerModel.h"
#include "CabinChoice.h"

#include "platform/TableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;
namespace ui {
class Button;
}

// One cabin (fare) of the chosen flight: discount text, cabin code, rules,
// seats left, the price that books it, and the fee and saving marks.
class AP_ShippingSpaceNewCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static const QString Identifier;

    explicit AP_ShippingSpaceNewCell(QWidget *parent = nullptr);

    const AP_SearchControllerModel &model() const { return m_model; }
    void setModel(const AP_SearchControllerModel &model);
    QString dataSource; // the fare-rule key h9
    QString CW;         // the booking-class code h7
    QString returnJourney;
    std::function<void(const CabinChoice &choice)> new_block;

    CabinChoice choice() const;
    void buttonClick(); // rules
    void btnClick();    // book

    QLabel *shippingSpace = nullptr;
    QLabel *number = nullptr;
    QPushButton *rules = nullptr;
    QPushButton *reservation = nullptr;
    QLabel *remaining = nullptr;
    ui::Button *jiang = nullptr;
    ui::Button *sheng = nullptr;

protected:
    void layoutSubviews() override;

private:
    AP_SearchControllerModel m_model;
};
