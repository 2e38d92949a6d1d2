#pragma once

#include "platform/TableViewCell.h"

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

    // Tags the field and the button with row + 200, as the form finds them.
    void setRow(int row);
    int row() const;
    int leftMargin() const { return m_leftMargin; }
    // 20 on screens wider than 375 points, else 15; fixed when a row is made.
    static int screenMargin();

    void deleteClick();

signals:
    // The clear button, with the row's title and index.
    void telBlock(const QString &title, int row);

protected:
    void layoutSubviews() override;

private:
    int m_leftMargin;
};
