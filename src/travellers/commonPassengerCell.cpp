/*
 * Lays out a passenger row by hand from the sizes of its texts. Both setModel and setEditing end
 * in layoutSubviews, since new texts change the widths and edit mode shifts the labels.
 */
#include "commonPassengerCell.h"

#include "PackedTexts.h"

#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/DatePoor.h"
#include "ui/UIColorHex.h"

#include <QLabel>
#include <QToolButton>

namespace {

QLabel *label(QWidget *parent, const QString &color, int fontSize)
{
    auto *l = new QLabel(parent);
    QFont font = l->font();
    font.setPixelSize(fontSize);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

} // namespace

commonPassengerCell::commonPassengerCell(QWidget *parent)
    : platform::TableViewCell(Style::Value1, QStringLiteral("cellID"), parent)
{
    nameLab = label(this, QStringLiteral("#333333"), 14);
    departmentLab = label(this, QStringLiteral("#6d6d6d"), 12);
    certificateLab = label(this, QStringLiteral("#6d6d6d"), 12);
    setAccessoryType(AccessoryType::DisclosureIndicator);
}

// Needs at least four fields, because it reads those at 2 and 3: a, b, c, d give "c  d", which
// then goes through stringNSMakeRange.
QString commonPassengerCell::certificateText(const QString &sysUserNo)
{
    const QStringList fields = travellers::firstDocumentFields(sysUserNo);
    if (fields.size() > 3)
        return DatePoor::stringNSMakeRange(QStringLiteral("%1  %2").arg(fields.at(2), fields.at(3)));
    return QStringLiteral("证件  无");
}

void commonPassengerCell::setModel(const passengerModel &model)
{
    m_model = model;
    nameLab->setText(model.USER_NAME);
    departmentLab->setText(model.USER_ORGNAME);
    certificateLab->setText(certificateText(model.Sys_User_NO));
    layoutSubviews();
}

void commonPassengerCell::setEditing(bool editing, bool animated)
{
    setAccessoryType(editing ? AccessoryType::None : AccessoryType::DisclosureIndicator);
    // Set before the base call, so a layout started there already uses the new offset. The 41
    // makes room for the editing control.
    m_shift = editing ? 41 : 0;
    platform::TableViewCell::setEditing(editing, animated);
    layoutSubviews();
}

void commonPassengerCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // A layout that arrives before the constructor has made nameLab must stop here.
    if (!nameLab)
        return;
    if (isEditing() && editingControl())
        editingControl()->setIcon(
            platform::Images::icon(isSelected() ? QStringLiteral("remember") : QStringLiteral("icon_log_unremeber")));
    const int W = platform::Screen::width();
    const int nameWidth = qMin(nameLab->sizeHint().width(), W - 30);
    nameLab->setGeometry(15 + m_shift, 10, nameWidth, 20);
    // QRect::right() is the last pixel inside, hence the + 1 before the gap of 5. A name 40 wide
    // at x = 15 puts the department at 60.
    departmentLab->setGeometry(nameLab->geometry().right() + 1 + 5, 12, qMin(departmentLab->sizeHint().width(), W - 30),
                               18);
    certificateLab->setGeometry(15 + m_shift, nameLab->geometry().bottom() + 1 + 5, W - 30, 20);
    nameLab->raise();
    departmentLab->raise();
    certificateLab->raise();
}
