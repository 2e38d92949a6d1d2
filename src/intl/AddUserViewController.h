#pragma once

#include "EditUserInformation.h"

// 添加乘机人信息: the traveller editor on empty rows; "确定" hands back a new
// dictionary of exactly the nine keys.
class AddUserViewController : public EditUserInformation
{
    Q_OBJECT
public:
    explicit AddUserViewController(QObject *parent = nullptr);

signals:
    // "确定", with the new traveller.
    void addUserBlock(const QJsonObject &traveller);

protected:
    void deliver() override;
};
