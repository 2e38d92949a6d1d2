#pragma once

#include "platform/ColorView.h"

class QLabel;
namespace ui {
class Button;
}

// The guests' header of the hotel fill-in pages: "  入住人", "X %ld" with
// the number of guests, the reminder that guests and rooms go one to one,
// and the add button.
class HotelGuestHeaderView : public platform::ColorView
{
    Q_OBJECT
public:
    HotelGuestHeaderView(int count, int width, QWidget *parent = nullptr);

    ui::Button *titleButton = nullptr;
    QLabel *countLabel = nullptr;
    QLabel *reminder = nullptr;
    ui::Button *addButton = nullptr;

signals:
    void addUserName();
};
