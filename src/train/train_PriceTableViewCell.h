#pragma once

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
}

// The price row of the train order pages: total, ticket amount and service fee.
class train_PriceTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    train_PriceTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    platform::ImageView *pariceIconImageView = nullptr;
    QLabel *allMoneyLab = nullptr;
    QLabel *train_pariceLab = nullptr;
    QLabel *service_PariceLab = nullptr;

private:
    void loadUI();
};
