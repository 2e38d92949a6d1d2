/*
 * Builds the card of one flight segment in two steps. The constructor lays out band, route, fares
 * and one head per passenger, taking the service fee and the heads from the passenger list;
 * fillSegment later writes the segment's own texts into the labels already made. Taps leave
 * through two hooks set from outside, onRules for the rules button and delegate for a head, and
 * either may stay unset.
 */
#include "detailPathTableViewCell.h"

#include "FlightOrderRules.h"
#include "SegmentLabels.h"
#include "detailButton.h"
#include "pathModel.h"

#include "orders/OrderCellKit.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "ui/LineView.h"

#include <QLabel>
#include <QPushButton>

detailPathTableViewCell::detailPathTableViewCell(Style style, const QString &reuseIdentifier,
                                                 const QList<passengersModel> &proesonArr, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    using namespace orders;
    const int W = platform::Screen::width();
    const qreal small = 0.0373 * 375; // 0.0373 × W once scaled
    QWidget *c = contentView();

    headerView = SegmentLabels::band(c, 32, &detailPLabel);
    detailYearDate = label(headerView, QRect(40, 0, W / 2 - 40, 32), {}, QStringLiteral("#333333"), small);
    planNameLabel = label(headerView, QRect(W / 2, 0, W / 2 - qRound(0.11467 * W), 32), {}, QStringLiteral("#333333"),
                          small, Qt::AlignRight | Qt::AlignVCenter);
    planNameImage = new platform::ImageView(headerView);
    planNameImage->setGeometry(W / 2 - 22, 7, 18, 18);

    const int left = 15;
    const int right = W - 15;
    // On a screen 375 wide half is 172, so the left city label spans 15 to 147 and the right one
    // starts at 227. The 80 points between them hold the arrow, from 157 to 217, and the interval
    // label, which fills the gap exactly.
    const int half = (right - left) / 2;
    goCityLabel = label(c, QRect(left, 40, half - 40, 20), {}, QStringLiteral("#333333"), 14);
    arriveCityLabel = label(c, QRect(left + half + 40, 40, half - 40, 20), {}, QStringLiteral("#333333"), 14,
                            Qt::AlignRight | Qt::AlignVCenter);
    goCityDate = label(c, QRect(left, 62, half - 40, 28), {}, QStringLiteral("#333333"), 22);
    arriveCityDate = label(c, QRect(left + half + 40, 62, half - 40, 28), {}, QStringLiteral("#333333"), 22,
                           Qt::AlignRight | Qt::AlignVCenter);
    goAirport = label(c, QRect(left, 92, half - 20, 20), {}, QStringLiteral("#333333"), 14);
    toAirport = label(c, QRect(left + half + 20, 92, half - 20, 20), {}, QStringLiteral("#333333"), 14,
                      Qt::AlignRight | Qt::AlignVCenter);
    const int arrowX = left + half - 30;
    icon(c, QRect(arrowX, 55, 60, 10), QStringLiteral("icon_daoda"));
    intervalLabel = label(c, QRect(arrowX - 10, 68, 80, 16), {}, QStringLiteral("#333333"), 12, Qt::AlignCenter);

    label(c, QRect(left, 122, 30, 18), QStringLiteral("票价"), QStringLiteral("#333333"), 12);
    farePlan = label(c, QRect(left + 30, 122, arrowX - left - 30, 18), {}, QStringLiteral("#fd8231"), 12);
    label(c, QRect(arrowX, 122, 30, 18), QStringLiteral("税费"), QStringLiteral("#333333"), 12);
    taxPlan = label(c, QRect(arrowX + 30, 122, 70, 18), {}, QStringLiteral("#fd8231"), 12);
    servicePlan = label(c, QRect(right - 120, 122, 120, 18), {}, QStringLiteral("#333333"), 12,
                        Qt::AlignRight | Qt::AlignVCenter);
    tankAirport = label(c, QRect(left, 144, arrowX - left, 18), {}, QStringLiteral("#a4a4a4"), 12);
    articlePlan = label(c, QRect(arrowX, 144, 100, 18), QStringLiteral("机建/燃油"), QStringLiteral("#a4a4a4"), 12,
                        Qt::AlignCenter);
    wireView = ui::lineView(QRect(0, 180, W, 1), c);
    rulesButton = new QPushButton(QStringLiteral("服务改签规则▼"), c);
    rulesButton->setGeometry(right - W / 4, 144, W / 4, 18);
    rulesButton->setFont(platform::Fonts::system(12));
    rulesButton->setStyleSheet(QStringLiteral("QPushButton { color: #a4a4a4; border: none; background: "
                                              "transparent; text-align: right; }"));
    // onRules is looked up at the tap, so it can be set after the cell is built; the test is
    // needed because calling an empty std::function throws.
    connect(rulesButton, &QPushButton::clicked, this, [this] {
        if (onRules)
            onRules();
    });

    // The fee keeps the caption's colour; the amount after it is orange.
    const QString text = flightorders::serviceFeeText(proesonArr);
    // The first four characters are the caption, the rest the amount. Both are escaped because the
    // label reads its text as HTML, and one arg call fills both places, so a "%2" inside the
    // caption is not taken for a placeholder.
    servicePlan->setTextFormat(Qt::RichText);
    servicePlan->setText(QStringLiteral("%1<span style=\"color:#fd8231\">%2</span>")
                             .arg(text.left(4).toHtmlEscaped(), text.mid(4).toHtmlEscaped()));

    num = 0;
    // Four heads share a row. At 375 wide b is 50, which puts them at 35, 120, 205 and 290, the
    // last ending at 340; the fifth passenger starts again at 35, 80 points lower.
    const int b = int((W - 0.18667 * W) / 6);
    for (int i = 0; i < proesonArr.size(); ++i) {
        const passengersModel &passenger = proesonArr.at(i);
        const int column = i % 4;
        const int row = i / 4;
        const QRect frame(35 + column * (b + 35), wireView->geometry().bottom() + 1 + 10 + row * 80, b, 70);
        auto *button = new detailButton(frame, passenger.PE_Sign_States, passenger.PE_NAME, passenger, c);
        button->setProperty("tag", 4000 + num);
        const flightorders::HeadBadge badge = flightorders::headBadge(passenger);
        button->detailStatusLabel->setText(badge.text);
        // The badge is a sibling of its head, both standing on the content view, so it is shown or
        // hidden by itself. The sheet set below replaces the earlier one whole and must repeat the
        // text colour and the radius.
        button->detailStatusLabel->setVisible(badge.shown);
        if (badge.shown)
            button->detailStatusLabel->setStyleSheet(
                QStringLiteral("background-color: %1; color: white; border-radius: 5px;").arg(badge.color.name()));
        connect(button, &QPushButton::clicked, this, [this, button] { HeadViewAct(button); });
        m_buttons.append(button);
        ++num;
    }
}

void detailPathTableViewCell::HeadViewAct(detailButton *button)
{
    if (delegate && button)
        delegate->myTabVClick(this, button->SeleModel());
}

SegmentLabels detailPathTableViewCell::labels() const
{
    // The pointers go in by position, and since nearly all are QLabel pointers, two swapped
    // entries would still compile and put texts in the wrong place.
    return {detailPLabel, detailYearDate, planNameLabel, planNameImage, goCityLabel,  arriveCityLabel,
            goCityDate,   arriveCityDate, goAirport,     toAirport,     intervalLabel};
}

void detailPathTableViewCell::fitFlightLabel()
{
    labels().fitFlight();
}

void detailPathTableViewCell::fillSegment(const pathModel &segment, int k)
{
    labels().fill(segment, k);
    // Segments 2, 4 and so on get an orange number; an odd k leaves the style untouched. This
    // comes after the shared fill so that the orange is applied last.
    if (k % 2 == 0)
        detailPLabel->setStyleSheet(QStringLiteral("background-color: #fd8231; color: white;"));
    farePlan->setText(QStringLiteral("¥ %1").arg(segment.SAIL_T_MINFEE));
    taxPlan->setText(QStringLiteral("¥ %1").arg(segment.SAIL_PLANE_FEE));
    tankAirport->setText(flightorders::cabinText(segment.SAIL_SEAT, segment.SAIL_END_SAIL_REBATE));
}
