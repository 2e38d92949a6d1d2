/*
 * Draws the search form and moves its parts, holding no search data beyond whether the return date
 * is shown. The constructor creates every control, gives each button a numeric tag, and then
 * paints and places them; the page connects the buttons through controls() and pushes values in
 * through the show methods. Positions are written for a 375 by 667 screen and scaled by sx and sy.
 * Most controls sit in a card placed 1 point inside the header, while the weekday labels and the
 * line under the tabs belong to the header itself, so the two groups use coordinates that differ
 * by that point.
 */
#include "ChiTicketHeaderView.h"

#include "platform/Accessibility.h"
#include "platform/Animations.h"
#include "platform/Clock.h"
#include "platform/ColorView.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "platform/TabGroup.h"
#include "ui/Button.h"
#include "ui/FlightDate.h"
#include "ui/LineView.h"
#include "ui/UIColorHex.h"

#include <QDate>
#include <QLabel>

namespace {

// Scales a horizontal measure from a 375 wide layout: sx(10) is 10 at that width and 20 at 750.
qreal sx(qreal v)
{
    return v * platform::Screen::width() / 375.0;
}

// Scales a vertical measure from a 667 high layout, separately from sx, so shapes stretch on
// screens with other proportions.
qreal sy(qreal v)
{
    return v * platform::Screen::height() / 667.0;
}

// Text follows the screen's width, not its height: size 18 becomes 20 pixels at a width of 414
// (19.87 rounded). The lower bound of 1 is there because Qt rejects a pixel size of zero or less.
QFont fontOf(const QWidget *w, qreal size)
{
    QFont font = w->font();
    font.setPixelSize(qMax(1, qRound(sx(size))));
    return font;
}

// The tag is stored as a dynamic property. The page reads it to route clicks, and the constructor
// builds the object name from it.
ui::Button *button(QWidget *parent, int tag, const QString &title, const QString &color, qreal size)
{
    auto *b = new ui::Button(parent);
    b->setProperty("tag", tag);
    b->setTitle(title);
    b->setTitleColor(ui::colorWithHexString(color));
    b->setFont(fontOf(b, size));
    return b;
}

// The colour goes into the palette's WindowText role, so it shows only while the label draws with
// that role; the constructor sets the header's roles for this reason. Vertical centring is added
// to whatever alignment is asked for.
QLabel *label(QWidget *parent, const QString &text, const QColor &color, qreal size, Qt::Alignment alignment)
{
    auto *l = new QLabel(text, parent);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, color);
    l->setPalette(palette);
    l->setFont(fontOf(l, size));
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

QWidget *line(QWidget *parent)
{
    return ui::lineView({}, parent);
}

const QColor kOrange(255, 128, 0);

} // namespace

// Creation order matters at the end: controls(), the captions, the tab painting and the layout all
// use the finished buttons, so anything new has to be created before them.
ChiTicketHeaderView::ChiTicketHeaderView(QWidget *parent)
    : platform::ColorView(Qt::white, parent)
{
    setObjectName(QStringLiteral("ChiTicketHeaderView"));
    // As the list's header the form would take the list's text and base
    // roles, drawing the weekdays black; its own roles let every label inside
    // it draw the colour it asks for. It paints its own white, not a sheet,
    // which would paint the background of every label in it as well and hide
    // the hair lines behind the weekdays.
    setForegroundRole(QPalette::WindowText);
    setBackgroundRole(QPalette::Window);
    const QString blue = QStringLiteral("#079ceb");

    ChiTicketbackView = new QWidget(this);
    m_tripTabs = new platform::TabGroup(ChiTicketbackView);
    oneWay = button(m_tripTabs, 6001, QStringLiteral("单程"), blue, 15);
    twoWay = button(m_tripTabs, 6002, QStringLiteral("往返"), QStringLiteral("#ffffff"), 15);
    m_tripTabs->addTab(oneWay);
    m_tripTabs->addTab(twoWay);
    m_tripTabs->setSelectedIndex(0);
    frontAddress = button(ChiTicketbackView, 6003, QString(), QStringLiteral("#6d6d6d"), 18);
    frontAddress->setContentHorizontalAlignment(Qt::AlignLeft);
    backAddress = button(ChiTicketbackView, 6005, QString(), QStringLiteral("#6d6d6d"), 18);
    backAddress->setContentHorizontalAlignment(Qt::AlignRight);
    imageView = button(ChiTicketbackView, 6004, QString(), QStringLiteral("#6d6d6d"), 18);
    imageView->setImage(platform::Images::named(QStringLiteral("ico_city_airchange")));

    // The dates start as today and two days later, in step with the "2天" between them. Going
    // through QDate carries over month ends: from December 30 the return reads 01月01日.
    const QDate today = platform::Clock::today();
    startDataButton =
        button(ChiTicketbackView, 6006, today.toString(QStringLiteral("MM月dd日")), QStringLiteral("#333333"), 18);
    startDataButton->setContentHorizontalAlignment(Qt::AlignRight);
    startWeek = label(this, QString(), kOrange, 14, Qt::AlignLeft);
    differenceLabel = label(ChiTicketbackView, QStringLiteral("2天"), Qt::black, 14, Qt::AlignHCenter);
    endDataButton = button(ChiTicketbackView, 6007, today.addDays(2).toString(QStringLiteral("MM月dd日")),
                           QStringLiteral("#333333"), 18);
    endDataButton->setContentHorizontalAlignment(Qt::AlignRight);
    endWeek = label(this, QString(), kOrange, 14, Qt::AlignRight);

    airlinesButton = button(ChiTicketbackView, 6008, QStringLiteral("不限航空公司"), QStringLiteral("#333333"), 18);
    airlinesButton->setContentHorizontalAlignment(Qt::AlignLeft);
    seatButton = button(ChiTicketbackView, 6009, QStringLiteral("不限舱位"), QStringLiteral("#333333"), 18);
    seatButton->setContentHorizontalAlignment(Qt::AlignRight);
    publicAndPrivate = label(ChiTicketbackView, QStringLiteral("订票性质(必选)"),
                             ui::colorWithHexString(QStringLiteral("#333333")), 18, Qt::AlignLeft);
    yg = button(ChiTicketbackView, 6011, QStringLiteral("因私"), QStringLiteral("#333333"), 18);
    ys = button(ChiTicketbackView, 6012, QStringLiteral("因公"), QStringLiteral("#333333"), 18);
    // Each radio carries both pictures, so switching the choice needs nothing but setSelected.
    for (ui::Button *radio : {yg, ys}) {
        radio->setImage(platform::Images::named(QStringLiteral("icon_radio_unchecked")));
        radio->setImage(platform::Images::named(QStringLiteral("icon_radio_checked")), ui::Button::Selected);
    }
    searchButton = button(ChiTicketbackView, 6010, QStringLiteral("搜   索"), QStringLiteral("#ffffff"), 18);
    searchButton->setStyleSheet(QStringLiteral("background:#079ceb;border-radius:%1px;").arg(qRound(sx(5))));

    auto *mark = new platform::ImageView(ChiTicketbackView);
    mark->setImageNamed(QStringLiteral("icon_point"));
    img = mark;
    auto *mark1 = new platform::ImageView(ChiTicketbackView);
    mark1->setImageNamed(QStringLiteral("icon_point"));
    imageView1 = mark1;
    view1 = line(this);
    view2 = line(ChiTicketbackView);
    view3 = line(ChiTicketbackView);
    view4 = line(ChiTicketbackView);
    view5 = line(ChiTicketbackView);
    view6 = line(ChiTicketbackView);
    view7 = line(ChiTicketbackView);

    // Every button gets a name such as "tag6001", which lets it be found by its number.
    const QList<ui::Button *> tagged = controls();
    for (ui::Button *b : tagged)
        b->setObjectName(QStringLiteral("tag%1").arg(b->property("tag").toInt()));
    // Each value is heard after what it is.
    const std::pair<ui::Button *, QString> captions[] = {
        {frontAddress, QStringLiteral("出发城市")},    {backAddress, QStringLiteral("到达城市")},
        {startDataButton, QStringLiteral("出发日期")}, {endDataButton, QStringLiteral("返回日期")},
        {airlinesButton, QStringLiteral("航空公司")},  {seatButton, QStringLiteral("舱位")}};
    for (const auto &[button, caption] : captions)
        platform::Accessibility::setValueCaption(button, caption);
    paintTripTabs(false); // one way until the page says otherwise
    setAutolayout();
}

// The single list of clickable buttons, used for naming here and for click wiring in the page. A
// button left out of it would be drawn but would not respond.
QList<ui::Button *> ChiTicketHeaderView::controls() const
{
    return {oneWay,        twoWay,         frontAddress, imageView,    backAddress, startDataButton,
            endDataButton, airlinesButton, seatButton,   searchButton, yg,          ys};
}

// Stacks rows of 50, each followed by a 1 point line. At 375 by 667 the cities start at 51, the
// dates at 102, airline and cabin at 153 and the booking type at 204; the search button runs from
// 284 to 328, inside the card's 350.
void ChiTicketHeaderView::setAutolayout()
{
    const auto place = [](QWidget *w, qreal x, qreal y, qreal width, qreal height) {
        w->setGeometry(qRound(x), qRound(y), qRound(width), qRound(height));
    };
    const qreal row = sy(50);
    const qreal cardWidth = sx(353);
    place(ChiTicketbackView, 1, 1, cardWidth, sy(350));
    place(m_tripTabs, 0, 0, cardWidth, row);
    place(oneWay, 0, 0, sx(177), row);
    place(twoWay, sx(177), 0, sx(177), row);
    // Each mark is centred under its tab: 84 plus half of 9 is 88.5, the middle of a 177 wide tab,
    // and 261 is the same spot one tab further on. At 47 with a height of 3 they end on the row's
    // lower edge.
    place(img, sx(84), sy(47), sx(9), sy(3));
    place(imageView1, sx(261), sy(47), sx(9), sy(3));
    const qreal cityTop = row + 0.5 + 0.5;
    // This line is a child of the header, so at a row of 50 its top rounds to 51, exactly where
    // the tabs end in a card that starts at 1.
    place(view1, 1, row + 0.5, sx(375), 1);
    place(frontAddress, sx(14), cityTop, sx(137), row);
    place(imageView, sx(152.5), cityTop, sx(50), row);
    place(backAddress, sx(152.5) + sx(50), cityTop, sx(137), row);
    const qreal dateTop = cityTop + row + 1;
    place(view2, sx(14), cityTop + row, sx(137.5), 1);
    place(view5, sx(201.5), cityTop + row, sx(137.5), 1);
    place(startDataButton, sx(14), dateTop, sx(85), row);
    place(startWeek, sx(14) + sx(85) + sx(2.5), sy(105), sx(50), row);
    const qreal airlineTop = dateTop + row + 1;
    place(view3, sx(14), dateTop + row, cardWidth - sx(28), 1);
    place(airlinesButton, sx(14), airlineTop, sx(162), row);
    place(seatButton, sx(14) + sx(162), airlineTop, sx(162), row);
    place(view4, sx(14), airlineTop + row, sx(150), 1);
    place(view6, sx(189), airlineTop + row, sx(150), 1);
    const qreal natureTop = airlineTop + row + 1;
    place(publicAndPrivate, sx(14), natureTop, sx(162.5), row);
    // The pair is placed from the right edge: 因私 takes the last 81 of the card, from 272, and 因公
    // stands 15 to its left, from 176.
    place(yg, cardWidth - sx(81), natureTop, sx(81), row);
    place(ys, cardWidth - sx(81) - sx(15) - sx(81), natureTop, sx(81), row);
    place(view7, sx(14), natureTop + row, cardWidth - sx(28), 1);
    place(searchButton, sx(14), natureTop + row + sy(30), sx(325), sy(44));
    // Has to come last, because it reads the departure button's position. Passing the remembered
    // state keeps the return date in or out of view as it was, without animation.
    showReturnControls(m_returnShown, false);
}

// Hides the return controls by moving them one screen width to the right instead of making them
// invisible; showing them slides them back. The state is remembered for the next layout.
void ChiTicketHeaderView::showReturnControls(bool shown, bool animated)
{
    m_returnShown = shown;
    const qreal row = sy(50);
    // The return button shares the departure button's line, but its y can be copied only while
    // both sit in the card.
    const qreal dateTop = endDataButton->parentWidget() == ChiTicketbackView ? startDataButton->y() : 0;
    const qreal centre = sx(353) / 2 - sx(25);
    // The return date ends where its weekday begins, and the weekday ends at
    // the card's inner margin: neither is drawn over the other.
    const qreal weekWidth = sx(34);
    const qreal weekLeft = sx(353) + 1 - sx(14) - weekWidth; // the card stands 1 point in
    const qreal endLeft = sx(200);
    // Subtracting 1 turns the weekday's header position into card coordinates. At width 375 the
    // weekday starts at 306, so the button gets 306 - 1 - 2.5 - 200 = 102.5 and stops 2.5 short of
    // it.
    const qreal endWidth = weekLeft - 1 - sx(2.5) - endLeft;
    const qreal away = sx(375);
    const QRect endButton(qRound(endLeft + (shown ? 0 : away)), qRound(dateTop), qRound(endWidth), qRound(row));
    const QRect endLabel(qRound(weekLeft + (shown ? 0 : away)), qRound(sy(105)), qRound(weekWidth), qRound(row));
    // When shown, the day count starts at 151.5 and is 45 wide, so it ends at 196.5, before the
    // return date at 200.
    const QRect difference(qRound(shown ? centre : centre + sx(375)), qRound(dateTop), qRound(sx(shown ? 45 : 50)),
                           qRound(row));
    platform::Animations::animate(animated, endDataButton, "geometry", endButton, {}, 500);
    platform::Animations::animate(animated, endWeek, "geometry", endLabel, {}, 500);
    platform::Animations::animate(animated, differenceLabel, "geometry", difference, {}, 500);
}

void ChiTicketHeaderView::showCities(const QString &from, const QString &to)
{
    frontAddress->setTitle(from);
    backAddress->setTitle(to);
}

// The day is shortened to month and day for the button. The weekday is taken as given, so the
// caller must pass the one that belongs to this day.
void ChiTicketHeaderView::showDeparture(const QString &day, const QString &week)
{
    startDataButton->setTitle(ui::FlightDate::monthDay(day));
    startWeek->setText(week);
}

void ChiTicketHeaderView::showBack(const QString &day, const QString &week)
{
    endDataButton->setTitle(ui::FlightDate::monthDay(day));
    endWeek->setText(week);
}

void ChiTicketHeaderView::paintTripTabs(bool returnTrip)
{
    const QColor blue = ui::colorWithHexString(QStringLiteral("#079ceb"));
    for (ui::Button *tab : {oneWay, twoWay}) {
        // True for the tab that matches the trip kind: with returnTrip false, oneWay gives false
        // == false and is selected, while twoWay gives true == false and is not. The selected tab
        // is blue on white, the other white on blue.
        const bool selected = (tab == twoWay) == returnTrip;
        tab->setTitleColor(selected ? blue : QColor(Qt::white));
        tab->setStyleSheet(QStringLiteral("background:%1;").arg(selected ? QStringLiteral("#ffffff") : blue.name()));
    }
    // The tab group's index is kept in step with the colours, since the painting alone would not
    // change which tab counts as selected.
    m_tripTabs->setSelectedIndex(returnTrip ? 1 : 0);
}

// Both radios are set from one flag, one with its opposite, so exactly one of them is selected
// after each call.
void ChiTicketHeaderView::showBusiness(bool business)
{
    ys->setSelected(business);
    yg->setSelected(!business);
}

// The label is created without a parent, so whoever receives it has to take ownership. It is sized
// here to the given width and height.
QWidget *ChiTicketHeaderView::recentRoutesTitle(int width, int height)
{
    auto *label = new QLabel(QStringLiteral("——————  最近常用城市  ——————"));
    label->setAlignment(Qt::AlignCenter);
    label->setForegroundRole(QPalette::WindowText); // not the list's text role: it draws its own blue
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(QStringLiteral("#079ceb")));
    label->setPalette(palette);
    label->setFont(fontOf(label, 14));
    label->resize(width, height);
    return label;
}
