#pragma once

#include "platform/TableViewCell.h"

#include <functional>

class QLabel;
namespace platform {
class TextField;
}
namespace ui {
class Button;
}

// A text row of the guarantee card form: its title, the entry and a button
// that clears the entry. It keeps no value of its own; the form does.
class CreditCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("CreditCell");
    CreditCell();

    QLabel *title = nullptr;
    platform::TextField *textFild = nullptr;
    ui::Button *delectImg = nullptr;
    // The row's title and index, when its clear button is pressed.
    std::function<void(const QString &title, int row)> telBlock;

    // Tags the field and the button with row + 200, as the form finds them.
    void setRow(int row);
    int row() const;
    int leftMargin() const { return m_leftMargin; }
    // 20 on screens wider than 375 points, else 15; fixed when a row is made.
    static int screenMargin();

    void deleteClick();

protected:
    void layoutSubviews() override;

private:
    int m_leftMargin;
};
