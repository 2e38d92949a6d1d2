#pragma once

#include "AP_User_NameModel.h"

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
}

// A traveller row of the picker: name, organisation or "临客", document and tick.
class AP_UserNameCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit AP_UserNameCell(QWidget *parent = nullptr);

    platform::ImageView *userIcon = nullptr;
    QLabel *userName = nullptr;
    QLabel *userOrder = nullptr;
    QLabel *userType = nullptr;
    QLabel *userNamber = nullptr;
    platform::ImageView *seletedImage = nullptr;
    bool isNumber = false;

    // listMode 1 tags temporary travellers; 2 always shows the organisation.
    void setModel(const AP_User_NameModel &model, int listMode, bool chosen);

protected:
    void layoutSubviews() override;
};
