#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace pickers {

// The white bordered city button of the picker's current, recent and hot rows.
QPushButton *makeCityButton(QWidget *parent, qreal opacity);
// Width of a city button on a screen of width SW: three to a row.
int cityButtonWidth(int SW);

} // namespace pickers
