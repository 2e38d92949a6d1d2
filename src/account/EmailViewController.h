#pragma once

#include "UserFieldEditorViewController.h"

// "修改邮箱": the user's e-mail address; any text but an empty one.
class EmailViewController : public UserFieldEditorViewController
{
    Q_OBJECT
public:
    explicit EmailViewController(QObject *parent = nullptr);

    void readEmailData() { readData(); }
    void EmailName() { buildField(); }
    void EmailBtnAct() { saveField(); }
};
