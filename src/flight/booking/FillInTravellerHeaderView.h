#pragma once

#include <QWidget>

class QLabel;
namespace ui {
class Button;
}

// The traveller section's header: "  乘机人", the count "X n" and the add button.
class FillInTravellerHeaderView : public QWidget
{
    Q_OBJECT
public:
    FillInTravellerHeaderView(int count, int width, QWidget *parent = nullptr);

    ui::Button *titleButton = nullptr;
    QLabel *countLabel = nullptr;
    ui::Button *addButton = nullptr;

signals:
    // A tap on the add button.
    void addUserName();

private:
    void layout(int W, int width, int height);
};
