#pragma once

#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

// The hotel order page; "审批详情" as its title puts it in its approval mode.
class HotelControllerViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit HotelControllerViewController(QObject *parent = nullptr);

    void setOrder_ID(const QString &value) { m_Order_ID = value; }
    const QString &Order_ID() const { return m_Order_ID; }
    void setTitleName(const QString &value) { m_titleName = value; }
    const QString &titleName() const { return m_titleName; }
    void setIsExamination(int value) { m_isExamination = value; }
    int isExamination() const { return m_isExamination; }
    void setHotelDetail_Block(const std::function<void(const QString &)> &value) { m_HotelDetail_Block = value; }
    const std::function<void(const QString &)> &HotelDetail_Block() const { return m_HotelDetail_Block; }

protected:
    void viewDidLoad() override;

private:
    QString m_Order_ID{};
    QString m_titleName{};
    int m_isExamination = 0;
    std::function<void(const QString &)> m_HotelDetail_Block{};
};
