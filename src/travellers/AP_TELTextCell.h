#pragma once

#include "platform/TableViewCell.h"

namespace platform {
class TextField;
}
namespace ui {
class Button;
}

// A text field with a button beside it.
class AP_TELTextCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit AP_TELTextCell(QWidget *parent = nullptr);

    platform::TextField *text = nullptr;
    ui::Button *rightBtn = nullptr;

protected:
    void layoutSubviews() override;
};
