#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// One night of a submitted order's price table: date, price and rooms, in white.
class DetailedViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("DetailedViewCell");
    DetailedViewCell();

    QLabel *date = nullptr;
    QLabel *price = nullptr;
    QLabel *numberRoom = nullptr;

protected:
    void layoutSubviews() override;
};
