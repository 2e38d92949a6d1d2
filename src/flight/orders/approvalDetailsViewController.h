#pragma once

#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

// The flight order detail page.
class approvalDetailsViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit approvalDetailsViewController(QObject *parent = nullptr);

    void setOrderData(const QString &value) { m_orderData = value; }
    const QString &orderData() const { return m_orderData; }
    void setAirTickets_block(const std::function<void()> &value) { m_AirTickets_block = value; }
    const std::function<void()> &AirTickets_block() const { return m_AirTickets_block; }
    void setTickSuccessString(const QString &value) { m_TickSuccessString = value; }
    const QString &TickSuccessString() const { return m_TickSuccessString; }
    void setController(const QString &value) { m_controller = value; }
    const QString &controller() const { return m_controller; }
    void setPopBlock(const std::function<void()> &value) { m_popBlock = value; }
    const std::function<void()> &popBlock() const { return m_popBlock; }

protected:
    void viewDidLoad() override;

private:
    QString m_orderData{};
    std::function<void()> m_AirTickets_block{};
    QString m_TickSuccessString{};
    QString m_controller{};
    std::function<void()> m_popBlock{};
};
