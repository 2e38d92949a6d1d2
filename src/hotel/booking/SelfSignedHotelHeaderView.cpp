/*
 * Shows an agreement room as a white band and reports two actions through the single typeBlock
 * callback. setModel keeps a copy of the room, from which both tap handlers take their ids. The
 * action value tells the receiver whether to open the room or reserve it.
 */
#include "SelfSignedHotelHeaderView.h"

#include "BookingWidgets.h"
#include "HotelDetailTexts.h"

#include "ui/Button.h"

#include <QLabel>
#include <QPainter>

SelfSignedHotelHeaderView::SelfSignedHotelHeaderView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SelfSignedHotelHeaderView"));
    roomType = hotel::detailButton(this, QStringLiteral("roomType"), QString(), QStringLiteral("#333333"), 15);
    roomType->setContentHorizontalAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    roomType->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    descriptionadd = hotel::detailLabel(this, QStringLiteral("descriptionadd"), QStringLiteral("#6d6d6d"), 12);
    price = hotel::detailLabel(this, QStringLiteral("price"), QStringLiteral("#fd8231"), 15, true);
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reserved =
        hotel::detailButton(this, QStringLiteral("reserved"), QStringLiteral("预订"), QStringLiteral("#ffffff"), 14);
    hotel::setBookable(reserved, true);
    connect(roomType, &QPushButton::clicked, this, &SelfSignedHotelHeaderView::Open);
    connect(reserved, &QPushButton::clicked, this, &SelfSignedHotelHeaderView::reservedTapped);
}

void SelfSignedHotelHeaderView::setModel(const SysRoomsModel &room)
{
    model = room;
    roomType->setTitle(room.HR_NAME);
    // Comes after setTitle so that the helper works on the button with its new name.
    hotel::placeImageRightOfTitle(roomType, 5);
    roomType->setAccessibleName(room.HR_NAME);
    descriptionadd->setText(hotel::roomFactsText(room));
    price->setText(QStringLiteral("¥ %1").arg(room.HR_AMOUNT));
}

void SelfSignedHotelHeaderView::Open()
{
    // Without a receiver the button must not change its state, since nothing would open.
    if (!typeBlock)
        return;
    // Flipped before the callback, so a receiver that looks at the button sees the new state.
    // setModel does not touch this state, so it outlasts a change of room.
    roomType->setSelected(!roomType->isSelected());
    // Opening passes an empty third value; only a reservation carries HR_GUID.
    typeBlock(Action::Open, model.HR_NO, QString());
}

void SelfSignedHotelHeaderView::reservedTapped()
{
    if (typeBlock)
        typeBlock(Action::Reserve, model.HR_NO, model.HR_GUID);
}

void SelfSignedHotelHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    roomType->setGeometry(15, 6, qMax(0, w - 170), 26);
    descriptionadd->setGeometry(15, 32, qMax(0, w - 170), 20);
    price->setGeometry(w - 160, 0, 85, height());
    // Centred by height: a band 60 high puts the 28 high button at y 16. The price ends at w - 75,
    // ten pixels before it.
    reserved->setGeometry(w - 65, (height() - 28) / 2, 50, 28);
}

void SelfSignedHotelHeaderView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Drawn last, as the white fill covers the whole band, bottom row included.
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(QStringLiteral("#e5e5e5")));
}
