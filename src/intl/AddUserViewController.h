#pragma once

#include "EditUserInformation.h"

// 添加乘机人信息: the traveller editor on empty rows; "确定" hands back a new
// dictionary of exactly the nine keys.
class AddUserViewController : public EditUserInformation
{
    Q_OBJECT
public:
    explicit AddUserViewController(QObject *parent = nullptr);

    std::function<void(const QJsonObject &traveller)> addUserBlock;

protected:
    void deliver() override;
};
