#pragma once

#include "platform/ColorView.h"

#include <QString>

class QLabel;
namespace ui {
class Button;
}

// The head of a traveller page: name, organisation and a button that calls the traveller.
class AP_UserHeaderView : public platform::ColorView
{
    Q_OBJECT
public:
    explicit AP_UserHeaderView(QWidget *parent = nullptr);

    QLabel *name = nullptr;
    QLabel *org = nullptr;
    QLabel *userNumber = nullptr;
    ui::Button *btn = nullptr;
    QString tel;

    // Hands "tel:" and the number to the dialler.
    void btnClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
