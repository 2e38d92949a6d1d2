#pragma once

#include "ui/TextEditingPage.h"

// A text page for the reason a cabin limit was not accepted: "保存" and the
// back button both return, and the text goes to blockSevenText whenever
// editing ends. The fill-in page uses the reason chooser instead.
class AP_SevenText : public ui::TextEditingPage
{
    Q_OBJECT
public:
    explicit AP_SevenText(QObject *parent = nullptr);

    Callback blockSevenText;
};
