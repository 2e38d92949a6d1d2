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
    // Told isCanCel each time the page leaves the screen (the order-submitted page).
    void setBlock(const std::function<void(int)> &value) { m_block = value; }
    // Set ("YES") by the order-submitted page: leaving never asks a list to reload.
    void setHotelSuccessString(const QString &value) { m_HotelSuccessString = value; }

protected:
    void viewDidLoad() override;

private:
    QString m_Order_ID{};
    QString m_titleName{};
    int m_isExamination = 0;
    std::function<void(const QString &)> m_HotelDetail_Block{};
    std::function<void(int)> m_block{};
    QString m_HotelSuccessString{};
};
