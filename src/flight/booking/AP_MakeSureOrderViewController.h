#pragma once

#include "AP_Get_OrderModel.h"

#include "travellers/AP_IsShowIsWriteModel.h"
#include "ui/NoNavViewController.h"

#include <QList>

#include <optional>

// "5/6 确认订单": the saved order of the search code, its price breakdown and
// the similar-trip warning before "确认预定" submits it.
class AP_MakeSureOrderViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit AP_MakeSureOrderViewController(QObject *parent = nullptr);

    void setIs_Show_BX(int value) { m_isShowBx = value; }
    void setIsShowArray(const QList<AP_Get_OrderModel> &array) { m_isShowArray = array; }
    void setShowWriteArray(const std::optional<AP_IsShowIsWriteModel> &flags) { m_showWriteArray = flags; }

protected:
    void viewDidLoad() override;

private:
    int m_isShowBx = 0;
    QList<AP_Get_OrderModel> m_isShowArray;
    std::optional<AP_IsShowIsWriteModel> m_showWriteArray;
};
