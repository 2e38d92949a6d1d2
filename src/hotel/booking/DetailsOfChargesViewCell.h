#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// One night of the price breakdown: date, breakfast, the night's price and the rooms.
class DetailsOfChargesViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("DetailsOfChargesViewCellIndexPath");
    DetailsOfChargesViewCell();

    QLabel *date = nullptr;
    QLabel *breakfast = nullptr;
    QLabel *price = nullptr;
    QLabel *numberRoom = nullptr;

protected:
    void layoutSubviews() override;
};
