#pragma once

#include "UserFieldEditorViewController.h"

// "修改手机号": the user's mobile number; any text but an empty one.
class PhoneViewController : public UserFieldEditorViewController
{
    Q_OBJECT
public:
    explicit PhoneViewController(QObject *parent = nullptr);

    void readPhoneData() { readData(); }
    void PhoneName() { buildField(); }
    void PhoneBtnAct() { saveField(); }
};
