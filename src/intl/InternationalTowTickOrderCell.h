#pragma once

#include "InternationalTickOrderCell.h"

// A return application card: the outbound line and, below it, the return
// line with the cities swapped.
class InternationalTowTickOrderCell : public InternationalTickOrderCell
{
    Q_OBJECT
public:
    InternationalTowTickOrderCell(const QString &reuseIdentifier, const Sys_InternationalApply &apply,
                                  QWidget *parent = nullptr);

    QLabel *goDateWithPathLab() const { return dateWithPathLab; }
    platform::ImageView *toImagheView = nullptr;
    QLabel *toDateWithPathLab = nullptr;
};
