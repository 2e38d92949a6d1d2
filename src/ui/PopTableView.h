#pragma once

#include "PopChoiceList.h"

// The single-choice pop-up most screens use: rows 50 points high in the
// platform's plain style, accent "#079ceb".
class PopTableView : public PopChoiceList
{
    Q_OBJECT

public:
    // Builds the pop-up and shows it over the key window, which holds it.
    PopTableView();
    static PopTableView *popView();

    // The current choice: the row with this text is shown checked.
    QString seleStr() const { return currentChoice(); }
    void setSeleStr(const QString &seleStr) { setCurrentChoice(seleStr); }

    // A second name of the cancel button.
    ui::Button *cancel() const { return cancelBtn(); }
};
