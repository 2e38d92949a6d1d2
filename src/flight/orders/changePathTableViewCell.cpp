/*
 * Lays out one flight segment for rebooking: the route, a grid of passenger heads to choose from,
 * and a row for the new date. The constructor places everything at fixed positions from the screen
 * width and the passenger count, and rowHeight() must be given the same count to match.
 * fillSegment() later puts in the flight data but leaves the heads alone. The cell decides nothing
 * itself: taps go out through the delegate or the onRules and onClean callbacks, and the owner
 * answers with showChosenDate() or clearChosenDate().
 */
#include "changePathTableViewCell.h"

#include "SegmentLabels.h"
#include "changeHeaderBtn.h"

#include "orders/OrderCellKit.h"
#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/LineView.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int BandHeight = SegmentLabels::BandHeight;
constexpr int HeadHeight = 86;
// The 86 points of a head plus a gap of 10 before the next row.
constexpr int HeadRowHeight = 96;
// Where the heads start: under the route, its line and the hint.
constexpr int HintTop = 137;
constexpr int HintHeight = 18;
// Comes to 137 + 18 + 10 = 165.
constexpr int HeadsTop = HintTop + HintHeight + 10;

int headRows(int passengers)
{
    // Rounds up to full rows of four: 4 passengers give 7 / 4 = 1 row, 5 give 8 / 4 = 2. An empty
    // list still takes one row, so the date row keeps its place.
    return qMax(1, (passengers + 3) / 4);
}

// The font of the airline label and of the chosen date: 0.0373 × W.
QFont smallFont()
{
    return platform::Fonts::system(0.0373 * platform::Screen::width());
}

} // namespace

QString changePathTableViewCell::noDateTitle()
{
    return QStringLiteral("航班改期到");
}

int changePathTableViewCell::rowHeight(int passengers)
{
    // The 210 is the 165 above the heads plus 45 for the date row: a gap of 10, 20 for the row and
    // 15 below it. One to four passengers give 306, five give 402. Change it together with the
    // positions set in the constructor.
    return 210 + HeadRowHeight * headRows(passengers);
}

// The heads are created here once and no other method rebuilds them, so a cell fits only the
// passenger list it was built with.
changePathTableViewCell::changePathTableViewCell(Style style, const QString &reuseIdentifier,
                                                 const QList<passengersModel> &proesonArr, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    using namespace orders;
    const int W = platform::Screen::width();
    auto s = [](qreal points) { return qRound(scaled(points)); };
    QWidget *c = contentView();

    // The band: number, date, logo and flight.
    ChangeheaderView = SegmentLabels::band(c, s(38), &ChangedetailPLabel);
    const int dateLeft = s(38) + s(5);
    ChangedetailYearDate =
        label(ChangeheaderView, QRect(dateLeft, 0, qRound(0.4 * W), BandHeight), {}, QStringLiteral("#333333"), 14);
    ChangeplanNameLabel = label(ChangeheaderView, QRect(dateLeft + qRound(0.4 * W), 0, 140, BandHeight), {},
                                QStringLiteral("#333333"), 14, Qt::AlignRight | Qt::AlignVCenter);
    ChangeplanNameImage = new platform::ImageView(ChangeheaderView);
    ChangeplanNameImage->setContentMode(platform::ImageView::ScaleAspectFit);
    // Placed from the label's left edge, so the label must exist first: 18 points of logo and a
    // gap of 4. It lies over the last 22 points of the date label, which ends where the flight
    // label begins.
    ChangeplanNameImage->setGeometry(ChangeplanNameLabel->x() - 22, 7, 18, 18);

    // Route: cities, arrow and duration, times, airports.
    const int citiesTop = BandHeight + 10;
    // The city names and times given here are placeholders until fillSegment() runs.
    ChangegoCityLabel =
        label(c, QRect(s(43), citiesTop, s(100), 18), QStringLiteral("北京"), QStringLiteral("#333333"), 14);
    ChangearriveCityLabel = label(c, QRect(W - s(43) - s(100), citiesTop, s(100), 18), QStringLiteral("上海"),
                                  QStringLiteral("#333333"), 14, Qt::AlignRight | Qt::AlignVCenter);
    const int arrowWidth = s(50);
    icon(c, QRect((W - arrowWidth) / 2, BandHeight + 26, arrowWidth, 8), QStringLiteral("icon_daoda"));
    ChangeintervalLabel = label(c, QRect((W - s(100)) / 2, BandHeight + 36, s(100), 16), {}, QStringLiteral("#333333"),
                                12, Qt::AlignCenter);
    const int timesTop = citiesTop + 18 + 10;
    ChangegoCityDate =
        label(c, QRect(s(43), timesTop, s(100), 23), QStringLiteral("16:00"), QStringLiteral("#333333"), 20);
    ChangearriveCityDate = label(c, QRect(W - s(43) - s(100), timesTop, s(100), 23), QStringLiteral("16:00"),
                                 QStringLiteral("#333333"), 20, Qt::AlignRight | Qt::AlignVCenter);
    const int airportsTop = timesTop + 23 + 10;
    ChangegoAirport = label(c, QRect(s(43), airportsTop, W / 2 - s(43), 18), {}, QStringLiteral("#333333"), 14);
    ChangetoAirport = label(c, QRect(W / 2, airportsTop, W / 2 - s(43), 18), QStringLiteral("上海虹桥T2"),
                            QStringLiteral("#333333"), 14, Qt::AlignRight | Qt::AlignVCenter);
    ui::lineView(QRect(0, airportsTop + 18 + 10, W, 1), c);

    // 18 points below the airport's bottom, level with the hint: just under
    // the airport the title ran through the rule beneath the route.
    const int rulesTop = ChangetoAirport->geometry().bottom() + 1 + 18;
    // This position follows BandHeight while HintTop is a fixed number, so a change to the band
    // height moves the button away from the hint. The + 1 is there because QRect::bottom() is the
    // last row inside the rectangle.
    rulesButton = SegmentLabels::rulesButton(c, QRect(W - qRound(0.3813 * W), rulesTop, qRound(0.2667 * W), 18),
                                             platform::Fonts::system(scaled(14)));
    // The callback is tested at the click, so it may be set after construction or not at all.
    connect(rulesButton, &QPushButton::clicked, this, [this] {
        if (onRules)
            onRules();
    });

    hintLabel = label(c, QRect(15, HintTop, qRound(0.4 * W), HintHeight), QStringLiteral("请点击头像选择"),
                      QStringLiteral("#c7c7c7"), 14);

    // One head per passenger, four to a row.
    num = 0;
    const int headWidth = int((W - scaled(70)) / 6);
    for (int i = 0; i < proesonArr.size(); ++i) {
        // Column is i % 4 and row is i / 4: the sixth passenger, i = 5, stands in column 1 of row
        // 1, at x = 35 + headWidth + 35 and y = 165 + 96 = 261.
        const QRect frame(35 + (i % 4) * (headWidth + 35), HeadsTop + HeadRowHeight * (i / 4), headWidth, HeadHeight);
        auto *head = new changeHeaderBtn(frame, proesonArr.at(i), c);
        head->setProperty("tag", 5500 + num);
        // Replaces the raw state text the head was built with by the badge from the rules, and
        // disables heads that cannot be chosen.
        head->applyHeadRule();
        connect(head, &QPushButton::clicked, this, [this, head] { changeViewAct(head); });
        m_heads.append(head);
        ++num;
    }

    // The new-date row under the heads.
    const int wireTop = HintTop + HintHeight + 10 + HeadRowHeight * headRows(int(proesonArr.size()));
    // Kept as a member because showChosenDate() takes the height of the clear button from it.
    wireView = ui::lineView(QRect(0, wireTop, W, 1), c);
    const int dateTop = wireTop + 10;
    icon(c, QRect(15, dateTop + 1, 18, 18), QStringLiteral("ico_change_date"));
    label(c, QRect(15 + 18 + 10, dateTop, W / 2 - 43, 20), QStringLiteral("请选择改期日期"), QStringLiteral("#6D6D6D"),
          14);
    changeDateBtn = new ui::Button(c);
    // Starts at the left edge and so covers the prompt label too: a tap on the prompt also opens
    // the date choice.
    changeDateBtn->setGeometry(0, dateTop, W - 35, 20);
    changeDateBtn->setContentHorizontalAlignment(Qt::AlignRight);
    changeDateBtn->setFont(smallFont());
    changeDateBtn->setTitleColor(QColor(QStringLiteral("#FD8231")));
    changeDateBtn->setTitle(noDateTitle());
    // Heard as what it sets, then the day it shows.
    platform::Accessibility::setValueCaption(changeDateBtn, QStringLiteral("改期日期"));
    icon(c, QRect(W - 25, dateTop + 3, 14, 14), QStringLiteral("icon_log_select"))
        ->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(changeDateBtn, &QPushButton::clicked, this, [this] { dateBtnAct(); });

    // Created after changeDateBtn, which puts it on top where the two overlap; otherwise the wide
    // date button would take its taps.
    cleanBtn = new QPushButton(c);
    cleanBtn->setFlat(true);
    cleanBtn->setIcon(platform::Images::icon(QStringLiteral("icon_log_delete")));
    cleanBtn->setAccessibleName(platform::Images::spokenText(QStringLiteral("icon_log_delete")));
    cleanBtn->setIconSize(QSize(18, 18));
    cleanBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    cleanBtn->hide();
    // Only reports the tap; the title and this button stay as they are until clearChosenDate() is
    // called.
    connect(cleanBtn, &QPushButton::clicked, this, [this] {
        if (onClean)
            onClean();
    });
}

void changePathTableViewCell::changeViewAct(changeHeaderBtn *button)
{
    // A successful toggle leaves the head disabled, so the delegate has to enable it again once it
    // has taken the choice.
    if (!button || !button->toggleMark())
        return;
    if (delegate)
        delegate->changeTabeleViewClick(this, button);
}

void changePathTableViewCell::dateBtnAct()
{
    if (delegate)
        delegate->changeTabVClick(this, changeDateBtn);
}

void changePathTableViewCell::showChosenDate(const QString &dayText)
{
    const int W = platform::Screen::width();
    changeDateBtn->setTitle(dayText);
    // Measured in the same font the button's title uses; with another font the clear button would
    // drift from the text. On a width of 375, a text 100 wide puts it at x = 195, ending at 213,
    // left of the right-aligned date.
    const int textWidth = QFontMetrics(smallFont()).horizontalAdvance(dayText);
    cleanBtn->setGeometry(W - 80 - textWidth, wireView->y() + 10, 18, 18);
    cleanBtn->show();
}

void changePathTableViewCell::clearChosenDate()
{
    // Resets the display only and calls no callback, so the owner must drop its own stored date.
    changeDateBtn->setTitle(noDateTitle());
    cleanBtn->hide();
}

void changePathTableViewCell::fillSegment(const pathModel &segment, int k)
{
    selePathModel = segment;
    indexSeasion = k;
    // The widgets are passed by position and several share a type, so a swapped pair would compile
    // and show values in the wrong place.
    SegmentLabels{ChangedetailPLabel, ChangedetailYearDate,  ChangeplanNameLabel, ChangeplanNameImage,
                  ChangegoCityLabel,  ChangearriveCityLabel, ChangegoCityDate,    ChangearriveCityDate,
                  ChangegoAirport,    ChangetoAirport,       ChangeintervalLabel}
        .fill(segment, k);
}
