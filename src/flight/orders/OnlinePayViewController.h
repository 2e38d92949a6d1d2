#pragma once

#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

// The payment web page of a flight order or of its rebooking fee.
class OnlinePayViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit OnlinePayViewController(QObject *parent = nullptr);

    void setOnlinePayOrderData(const QString &value) { m_onlinePayOrderData = value; }
    const QString &onlinePayOrderData() const { return m_onlinePayOrderData; }
    void setOnlinePayType(const QString &value) { m_onlinePayType = value; }
    const QString &onlinePayType() const { return m_onlinePayType; }
    void setChangePaySSid(const QString &value) { m_changePaySSid = value; }
    const QString &changePaySSid() const { return m_changePaySSid; }
    void setList_Block(const std::function<void(const QString &)> &value) { m_List_Block = value; }
    const std::function<void(const QString &)> &List_Block() const { return m_List_Block; }

protected:
    void viewDidLoad() override;

private:
    QString m_onlinePayOrderData{};
    QString m_onlinePayType{};
    QString m_changePaySSid{};
    std::function<void(const QString &)> m_List_Block{};
};
