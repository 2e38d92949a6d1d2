#pragma once

#include "platform/TableViewCell.h"

namespace platform {
class TextField;
}

// A text row of the new traveller form: title, icon and one entry field.
class AP_AddUserNameCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit AP_AddUserNameCell(QWidget *parent = nullptr);

    platform::TextField *NameField = nullptr;
};
