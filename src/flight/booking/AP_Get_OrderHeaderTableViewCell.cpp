/*
 * Builds one flight-leg row whose labels are created once with placeholder texts, then overwritten
 * from a record and placed by scaling a 375 by 667 design to the screen. Filling a row takes three
 * separate calls: setModel for the texts, setDataSource for the key the rules button sends, and
 * setLegRow for the mark and band colour. A reused row keeps whatever was not set again, so a page
 * makes all three calls each time. The logo may arrive after setModel has returned and is checked
 * against m_logo before it is drawn.
 */
#include "AP_Get_OrderHeaderTableViewCell.h"

#include "flight/search/FareRules.h"
#include "flight/search/FlightListRows.h"
#include "flight/search/SearchKeys.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Preferences.h"
#include "platform/RichText.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/FlightDate.h"
#include "ui/LineView.h"
#include "ui/TextNumbers.h"
#include "ui/UIColorHex.h"
#include "ui/UILabelAP.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Blue marks the outbound leg and orange the return leg; orange also colours the fare, tax and
// service amounts on both.
const QString kBlue = QStringLiteral("#079ceb");
const QString kOrange = QStringLiteral("#fd8231");

QLabel *makeLabel(QWidget *parent, const QString &text, const QString &color, qreal font,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    // The empty rectangle and unscaled font are provisional: layout gives each label its place and
    // its scaled size.
    QLabel *label = ui::UILabelAP::initWithFrame(QRect(), text, color, font, parent);
    label->setAlignment(alignment);
    return label;
}

QRect frame(qreal x, qreal y, qreal w, qreal h)
{
    // Rounds to whole pixels only here, at the end, so the fractional positions added up in layout
    // carry no rounding error from row to row.
    return QRectF(x, y, w, h).toRect();
}

} // namespace

AP_Get_OrderHeaderTableViewCell::AP_Get_OrderHeaderTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    QWidget *c = contentView();
    // Created before its siblings because Qt stacks later children on top; created later, the
    // white ground would cover the labels.
    m_ground = new platform::ColorView(Qt::white, c);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QString dark = QStringLiteral("#333333");

    headerView = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#d7edfb")), c);
    detailPLabel = makeLabel(headerView, QStringLiteral("去"), kBlue, 12, Qt::AlignCenter);
    detailYearDate = makeLabel(headerView, QStringLiteral("2017-01-01 周日"), QStringLiteral("#6d6d6d"), 14);
    planNameLabel = new ui::Button(headerView);
    planNameLabel->setObjectName(QStringLiteral("planNameLabel"));
    planNameLabel->setTitle(QStringLiteral("国航CA1501"));
    planNameLabel->setTitleColor(ui::colorWithHexString(QStringLiteral("#6D6D6D")));
    planNameLabel->setContentHorizontalAlignment(Qt::AlignRight);
    planNameLabel->setFocusPolicy(Qt::NoFocus);

    goCityLabel = makeLabel(c, QStringLiteral("北京"), dark, 14);
    m_arrow = new platform::ImageView(c);
    m_arrow->setImageNamed(QStringLiteral("icon_daoda"));
    timer = makeLabel(c, QStringLiteral("2小时15分"), QStringLiteral("#c7c7c7"), 10, Qt::AlignCenter);
    arriveCityLabel = makeLabel(c, QStringLiteral("上海"), dark, 14, right);
    goCityDate = makeLabel(c, QStringLiteral("08:00"), dark, 22);
    arriveCityDate = makeLabel(c, QStringLiteral("10:15"), dark, 22, right);
    goAirport = makeLabel(c, QStringLiteral("首都机场T3"), dark, 14);
    toAirport = makeLabel(c, QStringLiteral("虹桥机场T2"), dark, 14, right);
    m_fareCaption = makeLabel(c, QStringLiteral("票价"), QStringLiteral("#6d6d6d"), 12);
    farePlan = makeLabel(c, QStringLiteral("¥0.0"), kOrange, 12);
    m_taxCaption = makeLabel(c, QStringLiteral("税费  "), QStringLiteral("#6d6d6d"), 12);
    taxPlan = makeLabel(c, QStringLiteral("¥0"), kOrange, 12);
    servicePlan = makeLabel(c, QString(), QStringLiteral("#6d6d6d"), 12, right);
    servicePlan->setText(QStringLiteral("服务费 ¥ 0"));
    tankAirport = makeLabel(c, QStringLiteral("Y舱(全价)"), QStringLiteral("#a4a4a4"), 12);
    articlePlan = makeLabel(c, QStringLiteral("机建/燃油"), QStringLiteral("#a4a4a4"), 12, Qt::AlignCenter);

    change = new QPushButton(QStringLiteral("退改签规则▼"), c);
    change->setObjectName(QStringLiteral("change"));
    change->setFlat(true);
    change->setFocusPolicy(Qt::NoFocus);
    change->setStyleSheet(QStringLiteral("QPushButton { color: #a4a4a4; border: none; background: transparent; "
                                         "text-align: right; }"));
    connect(change, &QPushButton::clicked, this, [this] { changeBtnClick(); });

    m_bottomBand = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#ebebeb")), c);
    m_bottomLine = ui::lineView({}, m_bottomBand);

    // Laid out already here so that planNameLabel has its real height if setModel shows a cached
    // logo before the first layoutSubviews.
    layout(platform::Screen::width(), platform::Screen::height());
    setLegRow(0);
}

void AP_Get_OrderHeaderTableViewCell::setLegRow(int row)
{
    // Only row 1 is the return leg; any other number gets the outbound look.
    const bool back = row == 1;
    const QString color = back ? kOrange : kBlue;
    detailPLabel->setText(back ? QStringLiteral("返") : QStringLiteral("去"));
    // The colour fills both %1 places. The radius is an eighth of the mark's height in layout: on
    // a 667-point screen 16 / 8 = 2 px.
    detailPLabel->setStyleSheet(QStringLiteral("color: %1; border: 0.6px solid %1; border-radius: %2px;")
                                    .arg(color)
                                    .arg(16.0 * (platform::Screen::height() - 64) / 603 / 8));
    headerView->setColor(ui::colorWithHexString(back ? QStringLiteral("#ffdcc5") : QStringLiteral("#d7edfb")));
}

QDate AP_Get_OrderHeaderTableViewCell::getDateString(const QString &text)
{
    // A text in any other form gives an invalid date, for which setModel shows the text as it
    // came, without a weekday.
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QString AP_Get_OrderHeaderTableViewCell::weekdayStringFromDate(const QDate &date)
{
    return ui::FlightDate::weekdayOf(date);
}

QString AP_Get_OrderHeaderTableViewCell::serviceFeeAmount(const QString &fee)
{
    // The integer value only decides between fee and zero; what is shown is the original text, so
    // "30" becomes "¥ 30" and an empty fee "¥ 0".
    return ui::integerValue(fee) != 0 ? QStringLiteral("¥ %1").arg(fee) : QStringLiteral("¥ 0");
}

QString AP_Get_OrderHeaderTableViewCell::cabinText(const QString &h7, const QString &h1)
{
    // 100 is the full fare, as the flight list and the order detail say it.
    const int discount = ui::integerValue(h1);
    // A discount of 0, which also stands for a missing one, reads as full fare. With h7 "Y", an h1
    // of "85" gives "Y舱(85折)", while "100" and "0" both give "Y舱(全价)".
    if (discount != 0 && discount != 100)
        return QStringLiteral("%1舱(%2折)").arg(h7, h1);
    return QStringLiteral("%1舱(全价)").arg(h7);
}

QString AP_Get_OrderHeaderTableViewCell::flyingTimeText(const QString &minutes)
{
    // "135" gives 135 / 60 = 2 and 135 % 60 = 15, so "2小时15分"; a full hour keeps its "0分".
    const int m = ui::integerValue(minutes);
    return QStringLiteral("%1小时%2分").arg(m / 60).arg(m % 60);
}

void AP_Get_OrderHeaderTableViewCell::setModel(const AP_Obj_H_SeatListModel &model)
{
    m_model = model;
    const QDate date = getDateString(model.startDate);
    detailYearDate->setText(date.isValid() ? QStringLiteral("%1 %2").arg(model.startDate, weekdayStringFromDate(date))
                                           : model.startDate);

    // A reused row never shows the previous leg's airline while its own loads.
    m_logo = model.CA.isEmpty() ? QUrl() : FlightListRows::logoUrl(model.CA);
    planNameLabel->setImage(QPixmap());
    planNameLabel->setTitle(model.a2 + model.KEY);
    if (!m_logo.isEmpty()) {
        // A logo already in the cache is drawn at once, so a reused row does not flash empty while
        // scrolling.
        const QPixmap known = platform::Images::cached(m_logo);
        if (!known.isNull()) {
            showLogo(known);
        } else {
            // The address is captured by value because the row may be given another leg before the
            // download ends. The late logo then no longer equals m_logo and is dropped.
            const QUrl wanted = m_logo;
            platform::Images::download(wanted, this, [this, wanted](const QPixmap &logo) {
                if (wanted == m_logo)
                    showLogo(logo);
            });
        }
    }

    goCityLabel->setText(model.p3);
    arriveCityLabel->setText(model.p33);
    goCityDate->setText(model.f3);
    arriveCityDate->setText(model.f5);
    goAirport->setText(model.p1 + model.f10);
    toAirport->setText(model.p11 + model.f11);
    timer->setText(flyingTimeText(model.f6));
    // The fare has one decimal, "850" giving "¥850.0", while the two taxes are added as whole
    // numbers: "50" and "30" give "¥80".
    farePlan->setText(QStringLiteral("¥%1").arg(ui::decimalValue(model.price), 0, 'f', 1));
    taxPlan->setText(QStringLiteral("¥%1").arg(ui::integerValue(model.f13) + ui::integerValue(model.f14)));
    tankAirport->setText(cabinText(model.h7, model.h1));
    const qreal s = platform::Screen::width() / 375.0;
    // The amount carries its own size, so it is scaled here to match the 12 points that layout
    // gives the whole label.
    platform::RichText::apply(
        servicePlan,
        {{QStringLiteral("服务费 "), {}, 0, false},
         {serviceFeeAmount(model.Service_Money_Fee), ui::colorWithHexString(kOrange), 12 * s, true}});
}

void AP_Get_OrderHeaderTableViewCell::showLogo(const QPixmap &logo)
{
    if (logo.isNull()) {
        planNameLabel->setImage(QPixmap());
        return;
    }
    // Scaling to a height of 0 would give a null pixmap, hence the minimum of 1. The width follows
    // the logo's proportions.
    const int h = qMax(1, planNameLabel->height());
    planNameLabel->setImage(logo.scaledToHeight(h, Qt::SmoothTransformation));
}

void AP_Get_OrderHeaderTableViewCell::changeBtnClick()
{
    // The trip kind is read at the moment of the tap; the leg itself is told apart by
    // m_dataSource, so setDataSource must have run for this row.
    const QString leg = platform::Preferences::standard().stringForKey(flight::keys::TripKind);
    FareRules::show(m_dataSource, leg);
}

void AP_Get_OrderHeaderTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // The ground follows the real row, but the contents follow the screen size, so they fit only
    // when the page uses rowHeight.
    m_ground->setGeometry(contentView()->rect());
    layout(platform::Screen::width(), platform::Screen::height());
}

void AP_Get_OrderHeaderTableViewCell::layout(int W, int H)
{
    // All three scales are 1 on a 375 by 667 screen. On a smaller screen v shrinks faster than f,
    // because the 64-point bar keeps its size.
    const qreal s = W / 375.0;        // across
    const qreal v = (H - 64) / 603.0; // down, below the bar
    const qreal f = H / 667.0;        // down, whole screen

    const auto font = [s](QWidget *w, qreal size) { w->setFont(platform::Fonts::system(size * s)); };

    const qreal bandTop = -0.5 * f, bandBottom = bandTop + 32 * v;
    headerView->setGeometry(frame(0, bandTop, W, 32 * v));
    const qreal markRight = 15 * s + 15 * s;
    detailPLabel->setGeometry(frame(15 * s, 10 * v, 15 * s, 16 * v));
    font(detailPLabel, 12);
    const qreal dateLeft = markRight + 10 * s;
    detailYearDate->setGeometry(frame(dateLeft, 10 * v, 150 * s, 16 * v));
    font(detailYearDate, 14);
    planNameLabel->setGeometry(frame(dateLeft + 150 * s, 10 * v, 140 * s, 16 * v));
    font(planNameLabel, 14);

    const qreal cityY = bandBottom + 10 * v;
    goCityLabel->setGeometry(frame(43 * s, cityY, 100 * s, 16 * v));
    // Mirrors the left column: both are 100 wide and inset 43 from their edge, here 232 to 332 on
    // a 375-point width.
    arriveCityLabel->setGeometry(frame(W - 143 * s, cityY, 100 * s, 16 * v));
    const qreal arrowLeft = W / 2.0 - 25 * s, arrowTop = bandBottom + 26 * v, arrowWidth = 50 * s;
    m_arrow->setGeometry(frame(arrowLeft, arrowTop, arrowWidth, 5 * f));
    timer->setGeometry(frame(arrowLeft, arrowTop + 5 * f + 3, arrowWidth, 16 * v));
    font(timer, 10);

    // Each line starts from the one above plus its height and a gap, so changing one moves all
    // below. At 375 by 667 the tops are 41.5, 67.5, 100, 126 and 147, and the bottom band ends at
    // 173 + 7 = 180, exactly rowHeight.
    const qreal timeY = cityY + 16 * v + 10 * v;
    goCityDate->setGeometry(frame(43 * s, timeY, 100 * s, 22.5 * v));
    arriveCityDate->setGeometry(frame(W - 143 * s, timeY, 100 * s, 22.5 * v));
    const qreal airportY = timeY + 22.5 * v + 10 * v;
    goAirport->setGeometry(frame(43 * s, airportY, 100 * s, 16 * v));
    toAirport->setGeometry(frame(W - 143 * s, airportY, 100 * s, 16 * v));
    for (QWidget *w : std::initializer_list<QWidget *>{goCityLabel, arriveCityLabel, goAirport, toAirport})
        font(w, 14);
    font(goCityDate, 22);
    font(arriveCityDate, 22);

    const qreal fareY = airportY + 16 * v + 10 * v;
    m_fareCaption->setGeometry(frame(43 * s, fareY, 30 * s, 16 * v));
    farePlan->setGeometry(frame(73 * s, fareY, 75 * s, 16 * v));
    m_taxCaption->setGeometry(frame(arrowLeft, fareY, 30 * s, 16 * v));
    taxPlan->setGeometry(frame(arrowLeft + 30 * s, fareY, 50 * s, 16 * v));
    servicePlan->setGeometry(frame(W - 143 * s, fareY, 100 * s, 16 * v));

    const qreal cabinY = fareY + 16 * v + 5 * v;
    tankAirport->setGeometry(frame(43 * s, cabinY, 100 * s, 16 * v));
    articlePlan->setGeometry(frame(W / 2.0 - 50 * s, cabinY, 100 * s, 16 * v));
    change->setGeometry(frame(W - 143 * s, cabinY, 100 * s, 16 * v));
    // The element type is spelled out because the list mixes labels with a button.
    for (QWidget *w : std::initializer_list<QWidget *>{m_fareCaption, farePlan, m_taxCaption, taxPlan, servicePlan,
                                                       tankAirport, articlePlan, change})
        font(w, 12);

    // At 320 by 568 the wider gap makes up for the smaller v: the band ends near 152.8 in a row of
    // 153.3, where a gap of 10 would end it near 150.7.
    const qreal bandGap = W == 320 ? 12.5 : 10;
    m_bottomBand->setGeometry(frame(0, cabinY + 16 * v + bandGap * f, W, 7 * f));
    m_bottomLine->setGeometry(frame(0, 0, W, 0.5 * f));
}
