#pragma once

#include "TextEditingPage.h"

// The travel matters, handed back each time editing ends.
class AP_TextEditingFour : public ui::TextEditingPage
{
    Q_OBJECT

public:
    explicit AP_TextEditingFour(QObject *parent = nullptr);

    Callback blockText;
};
