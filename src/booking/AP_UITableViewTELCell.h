#pragma once

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
class TextField;
}
namespace ui {
class Button;
}

// A one-line entry row: icon, title, field and a clear button.
class AP_UITableViewTELCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit AP_UITableViewTELCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    platform::ImageView *leftImg = nullptr;
    QLabel *leftLabel = nullptr;
    platform::TextField *textFileRight = nullptr;
    ui::Button *rightBtnImage = nullptr;
    // The clear button: empties the field and tells blockTEL with "".
    void deleteText();

signals:
    void blockTEL(const QString &text);

protected:
    void layoutSubviews() override;
};
