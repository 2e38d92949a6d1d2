#pragma once

#include "PopChoiceList.h"

// The twin of PopTableView: rows 55 points high in the value style, accent
// RGB 26, 154, 220, and a tapped row is deselected before the choice goes out.
class TableViewPop : public PopChoiceList
{
    Q_OBJECT

public:
    // Builds the pop-up and shows it over the key window, which holds it.
    TableViewPop();
    static TableViewPop *popView();

    // The title as the opening screens address it.
    QLabel *titleLabel() const { return title_1(); }

    // The current choice: the row with this text is shown checked.
    QString seleString() const { return currentChoice(); }
    void setSeleString(const QString &seleString) { setCurrentChoice(seleString); }
};
