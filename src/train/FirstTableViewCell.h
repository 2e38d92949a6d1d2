#pragma once

#include "platform/TableViewCell.h"

namespace ui {
class Button;
}

// The booking result's banner: booked, or (set by the page) cancelled.
class FirstTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    FirstTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    ui::Button *TrainSuccessBtn = nullptr;

    // The banner of a cancelled order.
    void showCancelled();

private:
    void layoutView();
};
