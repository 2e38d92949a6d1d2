#pragma once

#include <QLabel>

// A day number with the filled circle of a chosen day behind it.
class MSSCircleLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    bool isSelected() const { return m_selected; }
    void setIsSelected(bool selected);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected = false;
};
