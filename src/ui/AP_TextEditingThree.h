#pragma once

#include "TextEditingPage.h"

// A message to the service provider, handed back each time editing ends.
class AP_TextEditingThree : public ui::TextEditingPage
{
    Q_OBJECT

public:
    explicit AP_TextEditingThree(QObject *parent = nullptr);

    Callback blockText;
};
