/*
 * Shows one fare as a table row and reports taps on its two buttons. setModel copies the fare and
 * fills the texts, then lays the row out at once because several positions depend on text widths.
 * A tap on the price packs the stored fare into a CabinChoice and sends it by callback or
 * notification, depending on returnJourney, so the page must set that field before the row can be
 * tapped.
 */
#include "AP_ShippingSpaceNewCell.h"

#include "FareRules.h"

#include "platform/Images.h"
#include "platform/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TextNumbers.h"
#include "ui/UIColorHex.h"

#include <QLabel>
#include <QPushButton>

const QString AP_ShippingSpaceNewCell::Identifier = QStringLiteral("AP_ShippingSpaceNewCell");

namespace {

const QColor kOrange(255, 128, 0);

QLabel *smallLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    QFont font = l->font();
    font.setPixelSize(12);
    l->setFont(font);
    return l;
}

// Mouse events pass through the mark to the widget beneath, so it only displays although it is a
// button.
ui::Button *mark(const QString &image, QWidget *parent)
{
    auto *b = new ui::Button(parent);
    b->setImage(platform::Images::named(image));
    b->setTitleColor(kOrange);
    QFont font = b->font();
    font.setPixelSize(12);
    b->setFont(font);
    b->setStyleSheet(QStringLiteral("border:1px solid rgb(255,128,0);"));
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    return b;
}

} // namespace

AP_ShippingSpaceNewCell::AP_ShippingSpaceNewCell(QWidget *parent)
    : platform::TableViewCell(Style::Default, Identifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    shippingSpace = smallLabel(contentView());
    number = smallLabel(contentView());
    remaining = smallLabel(contentView());
    rules = new QPushButton(QStringLiteral("退改签规则▼"), contentView());
    rules->setFlat(true);
    rules->setObjectName(QStringLiteral("rules"));
    rules->setStyleSheet(QStringLiteral("QPushButton{color:#079ceb;font-size:12px;border:none;}"));
    connect(rules, &QPushButton::clicked, this, [this] { buttonClick(); });
    reservation = new QPushButton(contentView());
    reservation->setObjectName(QStringLiteral("reservation"));
    reservation->setStyleSheet(
        QStringLiteral("QPushButton{background:rgb(255,128,0);color:white;font-size:14px;border-radius:5px;}"));
    connect(reservation, &QPushButton::clicked, this, [this] { btnClick(); });
    jiang = mark(QStringLiteral("icon_cangwei_jiang"), contentView());
    sheng = mark(QStringLiteral("icon_cangwei_sheng"), contentView());
}

void AP_ShippingSpaceNewCell::setModel(const AP_SearchControllerModel &model)
{
    m_model = model;
    dataSource = model.h9;
    CW = model.h7;
    shippingSpace->setText(model.discountPrice);
    number->setText(model.h7 + QStringLiteral("舱"));
    // One decimal is shown even for whole amounts: a price of 850 reads ¥850.0.
    reservation->setText(QStringLiteral("¥%1").arg(ui::decimalValue(model.price), 0, 'f', 1));
    // An h6 of "A" leaves the count blank; other values are shown as they come, so "5" becomes
    // "(5张)".
    remaining->setText(model.h6 != QLatin1String("A") ? QStringLiteral("(%1张)").arg(model.h6) : QString());
    jiang->setTitle(model.d_ENCOURAGE_FEE + u' ');
    sheng->setTitle(model.save + u' ');
    layoutSubviews();
}

// SEAT takes just the first character of CW, while the number label shows the whole of h7.
// returnJourney goes out as NO.
CabinChoice AP_ShippingSpaceNewCell::choice() const
{
    return {CW.left(1), m_model, dataSource, returnJourney};
}

void AP_ShippingSpaceNewCell::buttonClick()
{
    FareRules::show(dataSource, returnJourney);
}

// "2" calls new_block if one is set; "1" posts the row itself as sender, which lets a page check
// that the row sits in its own table. With other values the tap does nothing.
void AP_ShippingSpaceNewCell::btnClick()
{
    const CabinChoice made = choice();
    if (returnJourney == QLatin1String("2")) {
        if (new_block)
            new_block(made);
    } else if (returnJourney == QLatin1String("1")) {
        platform::NotificationCenter::defaultCenter().postNotification(
            QStringLiteral("AP_FillInTheOrderTableViewController"), this, made.toMap());
    }
}

// The order matters: rules is placed from number, and remaining from reservation, so each of these
// anchors gets its geometry first.
void AP_ShippingSpaceNewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width(), h = contentView()->height();
    shippingSpace->setGeometry(15, 10, qMax(0, w / 2 - 15), 16);
    number->adjustSize();
    number->move(15, h - 5 - number->height());
    rules->setGeometry(number->geometry().right() + 11, number->y(), 80, number->height());
    reservation->setGeometry(w - 15 - 65, (h - 30) / 2, 65, 30);
    remaining->adjustSize();
    remaining->move(reservation->x() - 10 - remaining->width(), reservation->y() + (30 - remaining->height()) / 2);

    const bool fee = ui::decimalValue(m_model.d_ENCOURAGE_FEE) != 0;
    const bool saving = ui::decimalValue(m_model.save) != 0;
    jiang->adjustSize();
    sheng->adjustSize();
    jiang->setVisible(fee);
    sheng->setVisible(saving);
    // With both marks, sheng ends 10 above the bottom and jiang sits 5 above it with the same left
    // edge; a single mark is centred in the row.
    if (fee && saving) {
        sheng->move(w / 2 - 20, h - 10 - sheng->height());
        jiang->move(sheng->x(), sheng->y() - 5 - jiang->height());
    } else if (fee) {
        jiang->move((w - jiang->width()) / 2, (h - jiang->height()) / 2);
    } else if (saving) {
        sheng->move((w - sheng->width()) / 2, (h - sheng->height()) / 2);
    }
}
