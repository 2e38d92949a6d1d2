#pragma once

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
}

// A choose row: icon, title, value on the right and a triangle mark.
class ClickTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit ClickTableViewCell(QWidget *parent = nullptr);

    platform::ImageView *image = nullptr;
    QLabel *title = nullptr;
    platform::ImageView *rightImage = nullptr;
    QLabel *label = nullptr;

protected:
    void layoutSubviews() override;
};
