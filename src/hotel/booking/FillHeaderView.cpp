/*
 * Shows a booking's summary as labels on a white rounded card. The positions are fixed apart from
 * those tied to the card's width and to the length of the room's name, so layoutHeader() runs both
 * on a resize and after fill() has changed the texts. inBand() builds the card together with the
 * coloured band behind it.
 */
#include "FillHeaderView.h"

#include "BookingWidgets.h"
#include "HotelDetailTexts.h"
#include "HotelFillInSetup.h"

#include "platform/ColorView.h"
#include "ui/Button.h"
#include "ui/UIColorHex.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

FillHeaderView::FillHeaderView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FillHeaderView"));
    const QString dark = QStringLiteral("#333333");
    hotelName = hotel::detailLabel(this, QStringLiteral("hotelName"), dark, 16, true);
    startData = hotel::detailLabel(this, QStringLiteral("startData"), QStringLiteral("#6d6d6d"), 13);
    startData->setText(QStringLiteral("入住"));
    checkTimer = hotel::detailLabel(this, QStringLiteral("checkTimer"), dark, 13);
    endData = hotel::detailLabel(this, QStringLiteral("endData"), QStringLiteral("#6d6d6d"), 13);
    endData->setText(QStringLiteral("离店"));
    leaveTimer = hotel::detailLabel(this, QStringLiteral("leaveTimer"), dark, 13);
    numberDay = hotel::detailLabel(this, QStringLiteral("numberDay"), dark, 13);
    roomType = hotel::detailLabel(this, QStringLiteral("roomType"), dark, 13);
    breakfast = hotel::detailLabel(this, QStringLiteral("breakfast"), dark, 13);
    details =
        hotel::detailButton(this, QStringLiteral("details"), QStringLiteral("酒店详情"), QStringLiteral("#079ceb"), 13);
    details->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
}

// The page owns the band and the band owns the header, so the caller deletes neither. The band
// itself can be reached as the returned header's parent. On a page 375 wide the header is 365 wide
// with 5 free on each side.
FillHeaderView *FillHeaderView::inBand(QWidget *page, int bandHeight, int headerHeight)
{
    auto *band = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#079ceb")), page);
    band->setObjectName(QStringLiteral("band"));
    band->setGeometry(0, 0, page->width(), bandHeight);
    auto *header = new FillHeaderView(band);
    header->setGeometry(5, 0, page->width() - 10, headerHeight);
    // A child added to a page that is already visible stays hidden until it is shown; the header
    // appears along with the band.
    band->show();
    return header;
}

void FillHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutHeader();
}

void FillHeaderView::layoutHeader()
{
    const int w = width();
    hotelName->setGeometry(10, 8, qMax(0, w - 100), 22);
    details->setGeometry(w - 80, 8, 70, 22);
    startData->setGeometry(10, 36, 30, 18);
    checkTimer->setGeometry(40, 36, 110, 18);
    endData->setGeometry(150, 36, 30, 18);
    leaveTimer->setGeometry(180, 36, 110, 18);
    numberDay->setGeometry(qMax(0, w - 60), 36, 50, 18);
    // The room's name takes what it needs; the bed type runs on beside it.
    const int roomWidth = qMin(QFontMetrics(roomType->font()).horizontalAdvance(roomType->text()) + 2, w / 2);
    // The name is held to half the card. On a card 365 wide, a name measuring 100 gets 102, and
    // the bed type starts at 122 with a width of 183; a longer name is cut off at 182.
    roomType->setGeometry(10, 62, roomWidth, 18);
    const QRect room = roomType->geometry();
    breakfast->setGeometry(room.x() + room.width() + 10, room.y(), w - 40 - room.width() - 40, room.height());
}

void FillHeaderView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The corners outside the rounded shape stay unpainted, so the band's colour shows through
    // there.
    painter.drawRoundedRect(rect(), 5, 5);
}

void FillHeaderView::fill(const HotelFillInSetup &setup, const QString &fallbackName, const QString &room,
                          const QString &bed)
{
    const HotelFillInModel &record = setup.record();
    hotelName->setText(record.Hotel_Name.isEmpty() ? fallbackName : record.Hotel_Name);
    const auto day = [](const QString &text) {
        // The record's text is parsed and written anew, so that headerDayText gets one fixed
        // format. An invalid date becomes an empty string at this step.
        const QDate date = hotel::stayDate(text);
        return hotel::headerDayText(date.toString(QStringLiteral("yyyy-MM-dd")));
    };
    checkTimer->setText(day(record.SDate));
    leaveTimer->setText(day(record.EDate));
    roomType->setText(room);
    breakfast->setText(bed);
    numberDay->setText(QStringLiteral("共%1晚").arg(setup.hotelDay));
    // Setting texts causes no resize event here, so without this call the room's label would keep
    // the width of its former text.
    layoutHeader();
}
