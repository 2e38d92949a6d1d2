#pragma once

#include "TextEditingPage.h"

// A contact's mobile number without placeholder; both bar buttons just go back.
class AP_SixText : public ui::TextEditingPage
{
    Q_OBJECT

public:
    explicit AP_SixText(QObject *parent = nullptr);

    Callback blockSixText;
};
