#include "InternationalTowTickOrderCell.h"

InternationalTowTickOrderCell::InternationalTowTickOrderCell(const QString &reuseIdentifier,
                                                             const Sys_InternationalApply &apply, QWidget *parent)
    : InternationalTickOrderCell(reuseIdentifier, apply, parent)
{
    // The card of a return application holds the return line second.
    toImagheView = lineViews.at(1).icon;
    toDateWithPathLab = lineViews.at(1).value;
}
