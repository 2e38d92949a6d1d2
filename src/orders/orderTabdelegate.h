#pragma once

#include <QString>

// The list page behind a flight order row's "立即支付" button.
class orderTabdelegate
{
public:
    virtual ~orderTabdelegate() = default;
    virtual void payTabeleViewClick(const QString &orderId, const QString &onlinePayType) = 0;
};
