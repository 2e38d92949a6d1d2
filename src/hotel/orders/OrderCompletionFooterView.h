#pragma once

#include "platform/ColorView.h"

#include <QPointer>

#include <functional>

namespace ui {
class Button;
}

// The submitted page's two buttons: "取消订单" tells the page 1, "订单列表" 2.
class OrderCompletionFooterView : public platform::ColorView
{
    Q_OBJECT
public:
    explicit OrderCompletionFooterView(QWidget *parent = nullptr);

    QPointer<ui::Button> orderDetails; // cancels the order
    QPointer<ui::Button> myOrder;
    std::function<void(int)> block;

    void details();
    void myOrderClick();
    // The cancel button greyed and off: the order is cancelled.
    void disableCancel();
    // Off while a cancel is in flight; back on when it failed.
    void setCancelBusy(bool busy);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_cancelled = false;
};
