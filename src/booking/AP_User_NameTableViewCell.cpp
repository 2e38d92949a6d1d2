/*
 * Shows a traveller row and reports its taps by number. The row doesn't know its own index: each
 * handler reads the "tag" property of the button pressed and passes it on, so the tags must be set
 * on the buttons whenever the row is filled. showInsurance stores the leg count that
 * layoutSubviews later uses to choose between two placements.
 */
#include "AP_User_NameTableViewCell.h"

#include "InsuranceCopiesButton.h"

#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "ui/Button.h"

#include <QLabel>

const QString AP_User_NameTableViewCell::DeleteUserNotification = QStringLiteral("AP_User_NameTableViewCelldeleteUser");

namespace {

// Label is the type made and returned, so the name can be an ElidingLabel while the other texts
// stay plain QLabels.
template <class Label = QLabel>
Label *label(QWidget *parent, int size, const QString &color)
{
    auto *l = new Label(parent);
    QFont font = l->font();
    font.setPixelSize(size);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    return l;
}

} // namespace

AP_User_NameTableViewCell::AP_User_NameTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    userIcon = new platform::ImageView(content);
    userIcon->setContentMode(platform::ImageView::ScaleAspectFit);
    userIcon->setImageNamed(QStringLiteral("ico_user_logo"));
    // A long passport name ends in "…" before the department.
    name = label<platform::ElidingLabel>(content, 15, QStringLiteral("#333333"));
    department = label(content, 12, QStringLiteral("#6d6d6d"));
    typeNumber = label(content, 12, QStringLiteral("#6d6d6d"));
    typeNo = label(content, 12, QStringLiteral("#6d6d6d"));
    deleter = new ui::Button(content);
    deleter->setImage(platform::Images::named(QStringLiteral("ico_delete_to")));
    deleter->setAccessibleName(QStringLiteral("删除"));
    casualty = label(content, 12, QStringLiteral("#a4a4a4"));
    casualty->setText(QStringLiteral("航意险"));
    insurance = booking::insuranceCopiesButton(content, false);
    returnTrip = booking::insuranceCopiesButton(content, true);
    connect(insurance, &QPushButton::clicked, this, [this] { pressInsurance(); });
    connect(returnTrip, &QPushButton::clicked, this, [this] { pressReturnTrip(); });
    connect(deleter, &QPushButton::clicked, this, [this] { deleteUser(); });
}

void AP_User_NameTableViewCell::showInsurance(bool offered, int legs)
{
    m_offered = offered;
    m_legs = legs;
    casualty->setHidden(!offered);
    insurance->setHidden(!offered);
    returnTrip->setHidden(!offered || legs < 2);
    // A new leg count need not change the cell's size, so the views are placed here at once, after
    // m_legs is set.
    layoutSubviews();
}

void AP_User_NameTableViewCell::pressInsurance()
{
    // Set before the signal, so a receiver that looks at the cell finds the leg just tapped.
    gotoIinsurance = 1;
    emit blockUser_Name(insurance->property("tag").toInt(), 1);
}

void AP_User_NameTableViewCell::pressReturnTrip()
{
    gotoIinsurance = 2;
    emit blockUser_Name(returnTrip->property("tag").toInt(), 2);
}

void AP_User_NameTableViewCell::deleteUser()
{
    // Read once, before anyone is told, so that the notification and the signal carry the same
    // number. A button without a tag gives 0, which looks the same as a real tag of 0.
    const int tag = deleter->property("tag").toInt();
    platform::NotificationCenter::defaultCenter().postNotification(DeleteUserNotification, this, {{"object", tag}});
    emit nameBlock(tag);
}

void AP_User_NameTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // returnTrip is the last view the constructor makes, so once it is set the others exist too.
    if (!returnTrip)
        return;
    const int W = platform::Screen::width();
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int deleteWidth = 44;
    deleter->setGeometry(w - deleteWidth, 0, deleteWidth, qMin(h, 44));
    // The captions keep above "航意险", which the page's rows put 50 points above their bottom.
    userIcon->setGeometry(W > 375 ? 20 : 15, 6, 36, 32);
    const int left = userIcon->geometry().right() + 1 + 12;
    // The texts share what lies between the icon and the delete button. At a width of 375 on a 375
    // screen that is 63 to 331, or 268: name and department get 134 each. For an odd width the
    // department takes the extra point.
    const int textWidth = qMax(0, deleter->x() - left);
    name->setGeometry(left, 4, textWidth / 2, 20);
    department->setGeometry(name->geometry().right() + 1, 5, textWidth - name->width(), 18);
    typeNumber->setGeometry(left, 23, 70, 16);
    typeNo->setGeometry(typeNumber->geometry().right() + 1, 23, qMax(0, textWidth - typeNumber->width()), 16);

    // Multiplied before the integer division, to keep the proportion: 200 on a 375 screen, 220 on
    // a 414 one.
    const int buttonWidth = W * 200 / 375;
    // Two legs stack two buttons of 20 with a gap of 5, from 55 to 10 above the bottom, with the
    // caption beside them. With one leg the button lines up with the caption, and returnTrip gets
    // a place below although showInsurance hides it.
    if (m_legs >= 2) {
        casualty->setGeometry(userIcon->x(), h - 45, userIcon->width(), 20);
        insurance->setGeometry(left, casualty->y() - 10, buttonWidth, 20);
        returnTrip->setGeometry(left, insurance->geometry().bottom() + 1 + 5, buttonWidth, 20);
    } else {
        casualty->setGeometry(userIcon->x(), h - 50, userIcon->width(), 20);
        insurance->setGeometry(left, casualty->y(), buttonWidth, 20);
        returnTrip->setGeometry(left, insurance->geometry().bottom() + 1 + 5, buttonWidth, 20);
    }
}
