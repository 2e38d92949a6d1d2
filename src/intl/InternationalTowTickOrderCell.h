#pragma once

#include "InternationalTickOrderCell.h"

// A return application card: the outbound line and, below it, the return
// line with the cities swapped.
class InternationalTowTickOrderCell : public InternationalTickOrderCell
{
    Q_OBJECT
public:
    static constexpr int Height = 132;

    explicit InternationalTowTickOrderCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    void setApplication(const Sys_InternationalApply &apply) override;

    QLabel *goDateWithPathLab() const { return dateWithPathLab; }
    platform::ImageView *toImagheView = nullptr;
    QLabel *toDateWithPathLab = nullptr;
};
