#pragma once

#include <QPushButton>

class QLabel;

// A button that carries an order number in its own label.
class orderBtnView : public QPushButton
{
    Q_OBJECT

public:
    explicit orderBtnView(QWidget *parent = nullptr);

    QLabel *orderNumLabel() const { return m_orderNumLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_orderNumLabel;
};
