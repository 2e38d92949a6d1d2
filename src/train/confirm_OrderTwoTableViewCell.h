#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// The seat of a kept or placed train order: seat name, price with the fee,
// and the number of tickets.
class confirm_OrderTwoTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit confirm_OrderTwoTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    // The price text ends in "(手续费)", drawn smaller.
    void show(const QString &seat, const QString &price, const QString &count);

    QLabel *confirm_OrderTwo_seatLab = nullptr;
    QLabel *confirm_OrderTwo_moneyLab = nullptr;
    QLabel *confirm_OrderTwo_numLab = nullptr;
};
