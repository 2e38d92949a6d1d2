/*
 * Gives the segment rows of an order their shared look: two static helpers create the band and the
 * rules button, and fill() writes one segment into labels the row has already created and placed.
 * fill() calls fitFlight() itself, because the flight label's width and the logo's place depend on
 * the text just set. It dereferences each pointer of the struct, so a row must set them all first.
 */
#include "SegmentLabels.h"

#include "FlightOrderRules.h"
#include "pathModel.h"

#include "orders/OrderCellKit.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/UIColorHex.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

// The number label is returned through the pointer argument. It is created after the blue square
// and on the same frame, so it is drawn on top of it.
QWidget *SegmentLabels::band(QWidget *parent, int numberWidth, QLabel **number)
{
    auto *view = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#d7edfb")), parent);
    view->setGeometry(0, 0, platform::Screen::width(), BandHeight);
    const QRect square(0, 0, numberWidth, BandHeight);
    (new platform::ColorView(ui::colorWithHexString(QStringLiteral("#079ceb")), view))->setGeometry(square);
    *number = orders::label(view, square, {}, QStringLiteral("#ffffff"), 16, Qt::AlignCenter);
    return view;
}

QPushButton *SegmentLabels::rulesButton(QWidget *parent, const QRect &frame, const QFont &font)
{
    auto *button = new QPushButton(QStringLiteral("退改签事项▼"), parent);
    button->setObjectName(QStringLiteral("rulesButton"));
    button->setGeometry(frame);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QPushButton { color: rgb(58, 175, 251); border: none; "
                                         "background: transparent; text-align: right; }"));
    return button;
}

void SegmentLabels::fitFlight() const
{
    const int W = platform::Screen::width();
    const QFont font = platform::Fonts::system(0.0373 * W);
    flight->setFont(font);
    const int width = QFontMetrics(font).horizontalAdvance(flight->text()) + 2;
    // At W = 375 the right edge is 332. A text 60 wide gets a label of 62 at x = 270, and the 18
    // wide logo starts at 248, which leaves a gap of 4.
    const int rightEdge = W - qRound(0.11467 * W);
    flight->setGeometry(rightEdge - width, 0, width, BandHeight);
    logo->setGeometry(rightEdge - width - 22, 7, 18, 18);
}

void SegmentLabels::fill(const pathModel &segment, int k) const
{
    number->setText(QString::number(k));
    date->setText(flightorders::dateLine(segment.SAIL_SDATE));
    flight->setText(segment.SAIL_ACNAME + segment.SAIL_ACFLIGHTNO);
    fitFlight();
    const QUrl logoUrl = flightorders::airlineLogoUrl(segment.SAIL_AC);
    const QPixmap cached = platform::Images::cached(logoUrl);
    // Sets the image even when nothing is cached, so a null pixmap replaces whatever the view held
    // before.
    logo->setImage(cached);
    if (cached.isNull()) {
        // The row may be destroyed before the download ends; the QPointer then turns null and the
        // handler does nothing.
        QPointer<platform::ImageView> view = logo;
        platform::Images::download(logoUrl, logo, [view](const QPixmap &pixmap) {
            if (view && !pixmap.isNull())
                view->setImage(pixmap);
        });
    }
    goCity->setText(segment.SAIL_SCITYNAME);
    arriveCity->setText(segment.SAIL_ECITYNAME);
    goTime->setText(segment.SAIL_STIME);
    arriveTime->setText(segment.SAIL_ETIME);
    goAirport->setText(flightorders::airportText(segment.SAIL_SCITYAIRPORT, segment.SAIL_SCITYNAME));
    toAirport->setText(flightorders::airportText(segment.SAIL_ECITYAIRPORT, segment.SAIL_ECITYNAME));
    interval->setText(flightorders::durationText(segment.SAIL_TIME));
}
