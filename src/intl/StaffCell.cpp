/*
 * Shows one traveller as a reusable row with a delete button, name, country and passport details.
 * setTraveller fills the labels and remembers the row number, and both signals, removeBlock and
 * tapped, report that number instead of the traveller. After rows are removed or reordered,
 * setTraveller must therefore run again on the cells that stay.
 */
#include "StaffCell.h"

#include "platform/ElidingLabel.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/DatePoor.h"

#include <QLabel>
#include <QMouseEvent>

StaffCell::StaffCell(QWidget *parent)
    : QWidget(parent)
{
    // A plain QWidget subclass paints its style sheet background only with this attribute. The
    // "#StaffCell" selector keeps the border from passing to the labels inside.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("StaffCell"));
    setStyleSheet(QStringLiteral("#StaffCell{background:white;border-bottom:1px solid #e5e5e5;}"));
    setFixedHeight(70);
    for (QPointer<QLabel> *label : {&name, &user_GJ, &user_HZ, &user_HZ_NO}) {
        *label = new platform::ElidingLabel(this); // a long passport name ends in "…"
        (*label)->setStyleSheet(QStringLiteral("color:#333333;font-size:14px;"));
    }
    // Replaces the style set in the loop as a whole, so the line must come after it and repeat
    // both colour and size.
    user_HZ->setStyleSheet(QStringLiteral("color:#6d6d6d;font-size:13px;"));
    user_HZ_NO->setStyleSheet(QStringLiteral("color:#6d6d6d;font-size:13px;"));
    deleteButton = new ui::Button(this);
    deleteButton->setImage(platform::Images::named(QStringLiteral("ico_delete_to")));
    deleteButton->setContentHorizontalAlignment(Qt::AlignLeft);
    deleteButton->setAccessibleName(QStringLiteral("删除乘机人"));
    // The cell is reused: it removes the row it shows when tapped, not the one it was made for.
    connect(deleteButton, &QPushButton::clicked, this, [this] { emit removeBlock(m_row); });
}

void StaffCell::setTraveller(int row, const QJsonObject &traveller)
{
    m_row = row;
    name->setText(traveller.value(QStringLiteral("IP_PENAME")).toString());
    user_GJ->setText(traveller.value(QStringLiteral("IP_COUNTRY")).toString());
    // Any document other than a passport counts as missing here: the prompt is shown, and the
    // number is cleared because the cell may still hold that of the traveller before.
    if (traveller.value(QStringLiteral("IP_PECLASS")).toString() == QStringLiteral("护照")) {
        user_HZ->setText(QStringLiteral("护照"));
        user_HZ_NO->setText(DatePoor::stringNSMakeRange(traveller.value(QStringLiteral("IP_PENO")).toString()));
    } else {
        user_HZ->setText(QStringLiteral("请填写护照信息！"));
        user_HZ_NO->clear();
    }
    setAccessibleName(QStringLiteral("乘机人 %1").arg(name->text()));
}

void StaffCell::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A press that is dragged off the cell before release does not count as a tap.
    if (rect().contains(event->position().toPoint()))
        emit tapped(m_row);
}

void StaffCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The left margin scales with the screen, the columns with the cell. At 375 for both, left is
    // 18, x is 63 and half is (375 - 63 - 15) / 2 = 148, so the second column starts at 211.
    const double w = platform::Screen::width() / 375.0;
    const int left = qRound(17.5 * w);
    deleteButton->setGeometry(left, 0, 45, 70);
    const int x = left + 45;
    const int half = (width() - x - 15) / 2;
    name->setGeometry(x, 12, half, 20);
    user_GJ->setGeometry(x + half, 12, half, 20);
    user_HZ->setGeometry(x, 38, half, 20);
    user_HZ_NO->setGeometry(x + half, 38, half, 20);
}
