#pragma once

#include <QWidget>

class QLabel;
namespace ui {
class Button;
}

// The travellers' header of the train order pages: "  乘车人", the count
// "X n" and, when the page lets travellers be added, the add button.
class TrainTravellerHeaderView : public QWidget
{
    Q_OBJECT
public:
    TrainTravellerHeaderView(int count, int width, bool canAdd, QWidget *parent = nullptr);

    ui::Button *titleButton = nullptr;
    QLabel *countLabel = nullptr;
    ui::Button *addButton = nullptr; // null when the page adds nobody

signals:
    void addUserName();
};
