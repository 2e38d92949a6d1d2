#pragma once

#include "platform/TableViewCell.h"

class QLabel;
class QPushButton;
class reschedulingTableViewCell;

// Hears a tap on a rebooking fee's pay button.
class payChangeOrderTabVdelegate
{
public:
    virtual ~payChangeOrderTabVdelegate() = default;
    virtual void payChangeTabVClick(reschedulingTableViewCell *cell) = 0;
};

// A rebooking fee awaiting payment, with its pay button.
class reschedulingTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    reschedulingTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    QLabel *sign_name = nullptr;
    QLabel *sing_path = nullptr;
    QLabel *singed_path = nullptr;
    QLabel *sign_date = nullptr;
    QPushButton *sign_money = nullptr;
    QString sign_SSID;
    payChangeOrderTabVdelegate *delegate = nullptr;

    // The button's title, its width fitted to it.
    void setMoneyTitle(const QString &title);

private:
    void loadUI();
    void payMoy();
};
