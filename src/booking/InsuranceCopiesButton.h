#pragma once

class QWidget;
namespace ui {
class Button;
}

namespace booking {

// The insurance-copies button of one leg on a chosen traveller's row:
// "0份X30元▼" beside the leg's arrow, turned round for the return leg.
ui::Button *insuranceCopiesButton(QWidget *parent, bool returnLeg);

} // namespace booking
