/*
 * Gives the name page its own names for the inherited steps: each wrapper forwards straight to
 * reading, building or saving.
 */
#pragma once

#include "UserFieldEditorViewController.h"

// "修改姓名": the user's name.
class InformationNameViewController : public UserFieldEditorViewController
{
    Q_OBJECT
public:
    explicit InformationNameViewController(QObject *parent = nullptr);

    void readMpdifyData() { readData(); }
    void MpdifyName() { buildField(); }
    void MpdifyBtnAct() { saveField(); }
};
