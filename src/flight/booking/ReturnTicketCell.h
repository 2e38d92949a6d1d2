#pragma once

#include "AP_SccessfulModel.h"

#include "platform/TableViewCell.h"

class QLabel;
class QPushButton;
namespace platform {
class ImageView;
}

// The result page's row of an order that holds both legs of a return trip:
// state, amount, both routes, order number, payment type, and the pay and
// cancel buttons its state allows.
class ReturnTicketCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit ReturnTicketCell(const QString &reuseIdentifier = QStringLiteral("returnTicketCellIndexPath"),
                              QWidget *parent = nullptr);

    const AP_SccessfulModel &model() const { return m_model; }
    void setModel(const AP_SccessfulModel &order);

    bool payShown() const { return m_payShown; }
    bool cancelled() const { return m_cancelled; }

    void pay();
    void cancelOrder();

    QLabel *state = nullptr;
    QLabel *price = nullptr;
    QLabel *goTitle = nullptr;
    QLabel *goCity = nullptr;
    QLabel *toTitle = nullptr;
    QLabel *toCity = nullptr;
    QLabel *orderTitle = nullptr;
    QLabel *orderNumber = nullptr;
    QLabel *paymentTitle = nullptr;
    QLabel *payment = nullptr;
    QWidget *line_1 = nullptr;
    QWidget *line_2 = nullptr;
    QPushButton *payButton = nullptr;
    QPushButton *cancel = nullptr;
    platform::ImageView *arrowImg = nullptr;

protected:
    void layoutSubviews() override;

private:
    AP_SccessfulModel m_model;
    bool m_payShown = false;
    bool m_cancelled = false;
    bool m_ticketed = false;
};
