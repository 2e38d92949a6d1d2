#pragma once

#include "platform/TableViewCell.h"

#include <functional>

class QLabel;
namespace platform {
class TextField;
}
namespace ui {
class Button;
}

// An applicant row: its label, an entry field and a clear button.
class PersonalCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit PersonalCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    QLabel *title = nullptr;
    platform::TextField *textFild = nullptr;
    ui::Button *delectImg = nullptr;
    std::function<void(const QString &text)> per_Block;

    // Empties the field, then tells the page.
    void HiderDelectImg();

protected:
    void layoutSubviews() override;
};
