/*
 * Shows one employee as a two-line row with a mark at its left. The constructor creates the labels
 * and the mark, setModel fills them, and layoutSubviews places them. The texts depend on
 * headerTitle and the mark on isOpen; both are read only while setModel runs, so a later change to
 * either shows after another setModel call.
 */
#include "LookUpViewControllerCell.h"

#include "PackedTexts.h"

#include "platform/ImageView.h"
#include "ui/DatePoor.h"

#include <QLabel>

namespace {

// A number of four characters or fewer, or a document without a fourth field, gives an empty text.
QString maskedNumber(const QStringList &fields)
{
    const QString number = fields.value(3);
    return number.size() > 4 ? DatePoor::stringNSMakeRange(number) : QString();
}

} // namespace

LookUpViewControllerCell::LookUpViewControllerCell(QWidget *parent)
    : platform::TableViewCell(Style::Default, QStringLiteral("LookUpViewControllerIdentifier"), parent)
{
    setSelectionStyle(SelectionStyle::None);
    name = new QLabel(contentView());
    GJ = new QLabel(contentView());
    type = new QLabel(contentView());
    type_NO = new QLabel(contentView());
    QFont small = GJ->font();
    small.setPixelSize(12);
    for (QLabel *label : {GJ, type, type_NO}) {
        label->setFont(small);
        label->setStyleSheet(QStringLiteral("color: #6d6d6d;"));
    }
    QFont big = name->font();
    big.setPixelSize(15);
    name->setFont(big);
    isSelect = new platform::ImageView(contentView());
}

void LookUpViewControllerCell::setModel(const AP_User_NameModel &model)
{
    isSelect->setImageNamed(isOpen == QStringLiteral("1") ? QStringLiteral("remember")
                                                          : QStringLiteral("icon_log_unremeber"));
    name->setText(model.USER_NAME);
    const QStringList fields = travellers::firstDocumentFields(model.Sys_User_NO);
    if (headerTitle == QStringLiteral("查找乘机人")) {
        GJ->setText(model.USER_GJ);
        // Only the first document counts here, and its third field must be exactly "护照".
        if (fields.size() >= 3 && fields.at(2) == QStringLiteral("护照")) {
            type->setText(QStringLiteral("护照"));
            type_NO->setText(maskedNumber(fields));
        } else {
            type->setText(QStringLiteral("暂无护照信息"));
            type_NO->clear();
        }
    } else {
        GJ->setText(model.USER_ORGNAME);
        // Splitting an empty text still gives one empty field, so a person without documents lands
        // here with size 1.
        if (fields.size() < 3) {
            type->setText(QStringLiteral("暂无证件信息"));
            type_NO->clear();
        } else {
            type->setText(fields.at(2));
            type_NO->setText(maskedNumber(fields));
        }
    }
}

void LookUpViewControllerCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // isSelect is the last child the constructor creates, so once it is set the labels exist as
    // well.
    if (!isSelect)
        return;
    const int w = contentView()->width();
    isSelect->setGeometry(15, 21, 18, 18);
    name->setGeometry(45, 8, 120, 22);
    GJ->setGeometry(170, 8, w - 180, 22);
    type->setGeometry(45, 32, 110, 20);
    type_NO->setGeometry(160, 32, w - 170, 20);
}
