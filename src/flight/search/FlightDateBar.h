#pragma once

#include "platform/ColorView.h"

class QLabel;
namespace ui {
class Button;
}

// The blue bar over a flight list: previous day, the shown date (a tap opens
// the calendar) and next day, tagged 6101, 6102 and 6103.
class FlightDateBar : public platform::ColorView
{
    Q_OBJECT

public:
    explicit FlightDateBar(QWidget *parent = nullptr);

    ui::Button *previousDay = nullptr;
    ui::Button *headerTitle = nullptr;
    ui::Button *nextDay = nullptr;
    QLabel *selectionDate = nullptr; // holds the shown date without showing it

    // Across the top of a page on a W × H screen.
    void place(int W, int H);

signals:
    void tapped(int tag);
};
