#pragma once

#include "AP_User_NameModel.h"

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
}

// An employee of the look-up: name, department (or nationality), document and mark.
class LookUpViewControllerCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit LookUpViewControllerCell(QWidget *parent = nullptr);

    QLabel *name = nullptr;
    QLabel *GJ = nullptr;
    QLabel *type = nullptr;
    QLabel *type_NO = nullptr;
    platform::ImageView *isSelect = nullptr;

    QString isOpen;
    QString headerTitle;
    // Fills the row; isOpen and headerTitle are set first.
    void setModel(const AP_User_NameModel &model);

protected:
    void layoutSubviews() override;
};
