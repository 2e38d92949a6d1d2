#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// One night of an agreement room: date, weekday, description and price.
class SelfSignedHotelCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("SelfSignedHotelCellIdentifier");
    SelfSignedHotelCell();

    QLabel *title = nullptr;
    QLabel *pric = nullptr;

protected:
    void layoutSubviews() override;
};
