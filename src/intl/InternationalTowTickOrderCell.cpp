#include "InternationalTowTickOrderCell.h"

#include "ApplicationTexts.h"

#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

InternationalTowTickOrderCell::InternationalTowTickOrderCell(const QString &reuseIdentifier, QWidget *parent)
    : InternationalTickOrderCell(reuseIdentifier, platform::Screen::width() * 2 / 3, parent)
{
    const qreal W = platform::Screen::width();
    const int below = dateWithPathLab->geometry().bottom() + 1;
    toImagheView = new platform::ImageView(contentView());
    toImagheView->setImageNamed(QStringLiteral("icon_fancheng"));
    toImagheView->setGeometry(15, below + 12, 14, 14);
    toDateWithPathLab = label(contentView(), QStringLiteral("#333333"), W * 14 / 375);
    toDateWithPathLab->setGeometry(15 + 14 + 10, below + 10, qRound(W * 2 / 3), 18);
    placeBelow(toDateWithPathLab);
}

void InternationalTowTickOrderCell::setApplication(const Sys_InternationalApply &apply)
{
    InternationalTickOrderCell::setApplication(apply);
    toDateWithPathLab->setText(intl::returnLine(apply));
}
