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

    // A night as the rows show it: its date, "¥ %@" and "X %@间".
    void setNight(const QString &date, const QString &price, const QString &rooms);

protected:
    void layoutSubviews() override;
};
