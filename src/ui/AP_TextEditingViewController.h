#pragma once

#include "TextEditingPage.h"

// A contact's mobile number; taps and the line-break key leave editing alone.
class AP_TextEditingViewController : public ui::TextEditingPage
{
    Q_OBJECT

public:
    explicit AP_TextEditingViewController(QObject *parent = nullptr);

    Callback blockText;
};
