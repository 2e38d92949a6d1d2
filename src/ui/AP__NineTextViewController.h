#pragma once

#include "TextEditingPage.h"

// Why the lowest fare was not chosen, handed back each time editing ends.
class AP__NineTextViewController : public ui::TextEditingPage
{
    Q_OBJECT

public:
    explicit AP__NineTextViewController(QObject *parent = nullptr);

    Callback blockNineText;
};
