#pragma once

#include "Sys_InternationalApply.h"

#include "orders/OrderCardCell.h"

class QLabel;
namespace platform {
class ImageView;
}

// A one-way application card of the list, drawn from its order card: number,
// time and state, the outbound line and the travellers.
class InternationalTickOrderCell : public OrderCardCell
{
    Q_OBJECT
public:
    InternationalTickOrderCell(const QString &reuseIdentifier, const Sys_InternationalApply &apply,
                               QWidget *parent = nullptr);

    const Sys_InternationalApply &application() const { return m_apply; }

    QLabel *requestOrderLabel = nullptr;
    QLabel *specificTimeLab = nullptr;
    platform::ImageView *goImageView = nullptr;
    QLabel *dateWithPathLab = nullptr;
    QLabel *UpPassengersLabel = nullptr;
    QLabel *StateLab = nullptr;

private:
    Sys_InternationalApply m_apply;
};
