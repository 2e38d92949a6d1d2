#include "AP_UserNameCell.h"

#include "PackedTexts.h"

#include "platform/ImageView.h"
#include "ui/DatePoor.h"

#include <QLabel>

AP_UserNameCell::AP_UserNameCell(QWidget *parent)
    : platform::TableViewCell(Style::Default, QStringLiteral("CellID"), parent)
{
    setSelectionStyle(SelectionStyle::None);
    userIcon = new platform::ImageView(contentView());
    userName = new QLabel(contentView());
    QFont big = userName->font();
    big.setPixelSize(14);
    userName->setFont(big);
    QFont small = big;
    small.setPixelSize(12);
    userOrder = new QLabel(contentView());
    userType = new QLabel(contentView());
    userNamber = new QLabel(contentView());
    for (QLabel *label : {userOrder, userType, userNamber}) {
        label->setFont(small);
        label->setStyleSheet(QStringLiteral("color: #6d6d6d;"));
    }
    seletedImage = new platform::ImageView(contentView());
}

void AP_UserNameCell::setModel(const AP_User_NameModel &model, int listMode, bool chosen)
{
    userName->setText(model.USER_NAME);
    if (listMode == 1 && model.isTemporary()) {
        userOrder->setText(QStringLiteral("临客"));
        userOrder->setStyleSheet(QStringLiteral("color: #fd8231;"));
    } else {
        userOrder->setText(model.USER_ORGNAME);
        userOrder->setStyleSheet(QStringLiteral("color: #6d6d6d;"));
    }
    const QStringList fields = travellers::firstDocumentFields(model.Sys_User_NO);
    if (fields.size() < 3) {
        userType->clear();
        userNamber->clear();
    } else {
        userType->setText(fields.at(2));
        userNamber->setText(fields.value(3).isEmpty() ? QString() : DatePoor::stringNSMakeRange(fields.at(3)));
    }
    seletedImage->setImageNamed(chosen ? QStringLiteral("remember") : QStringLiteral("icon_log_unremeber"));
}

void AP_UserNameCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    if (!seletedImage)
        return;
    const int w = contentView()->width();
    const int h = contentView()->height();
    seletedImage->setGeometry(12, (h - 18) / 2, 18, 18);
    userName->setGeometry(40, 2, 90, h / 2);
    userOrder->setGeometry(135, 2, w - 145, h / 2);
    userType->setGeometry(40, h / 2, 90, h / 2 - 2);
    userNamber->setGeometry(135, h / 2, w - 145, h / 2 - 2);
}
