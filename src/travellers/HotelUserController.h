#pragma once

#include "AP_UserControllerViewController.h"

// The hotel guest's twin of the traveller editor: nationality in place of
// the company's fields, the cost centre only on business trips.
class HotelUserController : public AP_UserControllerViewController
{
    Q_OBJECT
public:
    explicit HotelUserController(QObject *parent = nullptr);

protected:
    QList<QJsonObject> buildRows() const override;
    QString pageTitle() const override { return QStringLiteral("修改入住人信息"); }
    QString placeholderOfKind(int kind, bool emptyValue) const override;
    travellers::CostCentreRule costCentreRule() const override { return travellers::CostCentreRule::AsTravellerData; }
    QJsonObject adjustResult(QJsonObject result) const override;

private:
    bool isBusiness() const { return isType == QStringLiteral("因公"); }
};
