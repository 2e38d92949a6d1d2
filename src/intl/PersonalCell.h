#pragma once

#include "platform/TableViewCell.h"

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

    // Empties the field, then tells the page.
    void HiderDelectImg();

signals:
    // The clear button was pressed: the field is empty.
    void per_Block(const QString &text);

protected:
    void layoutSubviews() override;
};
