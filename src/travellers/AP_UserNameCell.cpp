/*
 * Shows one traveller on two lines beside a tick. The constructor builds the views once, setModel
 * refills them for each record and layoutSubviews places them. Cells are reused, so setModel has
 * to set or clear each text, colour and tick it governs.
 */
#include "AP_UserNameCell.h"

#include "PackedTexts.h"

#include "platform/ImageView.h"
#include "ui/DatePoor.h"

#include <QLabel>

namespace {

const QColor kGrey(0x6d, 0x6d, 0x6d);
const QColor kTemporary(0xfd, 0x82, 0x31);

// Through the palette, not a style sheet: a sheet on every label of every row
// made building and polishing the rows the most of the page's opening.
void setTextColor(QLabel *label, const QColor &color)
{
    if (label->palette().color(QPalette::WindowText) == color)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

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
        setTextColor(label, kGrey);
    }
    seletedImage = new platform::ImageView(contentView());
}

void AP_UserNameCell::setModel(const AP_User_NameModel &model, int listMode, bool chosen)
{
    userName->setText(model.USER_NAME);
    // Both branches set the colour as well as the text, since a reused cell may still carry the
    // highlight of a temporary traveller.
    if (listMode == 1 && model.isTemporary()) {
        userOrder->setText(QStringLiteral("临客"));
        setTextColor(userOrder, kTemporary);
    } else {
        userOrder->setText(model.USER_ORGNAME);
        setTextColor(userOrder, kGrey);
    }
    const QStringList fields = travellers::firstDocumentFields(model.Sys_User_NO);
    // Fewer than three fields clear both labels, so that no earlier traveller's document remains.
    // With exactly three, value(3) is an empty string, so field 2 is shown and the number stays
    // blank.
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
    // The tick is created last in the constructor, so once it is set the labels placed below exist
    // too.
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
