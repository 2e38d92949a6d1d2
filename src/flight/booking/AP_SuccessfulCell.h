#pragma once

#include "AP_SccessfulModel.h"

#include "platform/TableViewCell.h"

class QLabel;
class QPushButton;

// The result page's row of an order of one leg: state line, leg title and
// route, amount, order number, payment type and payment state, with the pay
// and cancel buttons.
class AP_SuccessfulCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit AP_SuccessfulCell(const QString &reuseIdentifier = QStringLiteral("AP_MakeSureTheOrder"),
                               QWidget *parent = nullptr);

    const AP_SccessfulModel &model() const { return m_model; }
    void setModel(const AP_SccessfulModel &order);
    // What the order's state allows: the state line, which buttons show and
    // where the cancel button stands, and the lower line of a cancelled order.
    void showState();

    void payBtnClick();
    void buttonClick();

    int number = 0;

    QWidget *view1 = nullptr;
    QWidget *view2 = nullptr;
    QLabel *headerTypeLabel = nullptr;
    QLabel *go = nullptr;
    QLabel *price = nullptr;
    QLabel *goToCity = nullptr;
    QLabel *orderNumber = nullptr;
    QLabel *payment = nullptr;
    QPushButton *isPay = nullptr;
    QPushButton *payBtn = nullptr;
    QPushButton *button = nullptr;
    QWidget *footerView = nullptr;

protected:
    void layoutSubviews() override;

private:
    AP_SccessfulModel m_model;
    bool m_cancelInPayPlace = false;
    QWidget *m_topLine = nullptr;
    QLabel *m_orderCaption = nullptr;
    QLabel *m_paymentCaption = nullptr;
};
