#pragma once

#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

// The approver's page of one flight order.
class AP_OrderDetailViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit AP_OrderDetailViewController(QObject *parent = nullptr);

    void setApprovalOrderData(const QString &value) { m_approvalOrderData = value; }
    const QString &approvalOrderData() const { return m_approvalOrderData; }
    void setSeleSegment(int value) { m_seleSegment = value; }
    int seleSegment() const { return m_seleSegment; }
    void setPlane_Approal_block(const std::function<void(const QString &)> &value) { m_Plane_Approal_block = value; }
    const std::function<void(const QString &)> &Plane_Approal_block() const { return m_Plane_Approal_block; }

protected:
    void viewDidLoad() override;

private:
    QString m_approvalOrderData{};
    int m_seleSegment = 0;
    std::function<void(const QString &)> m_Plane_Approal_block{};
};
