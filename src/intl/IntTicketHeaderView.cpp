/*
 * Builds the route header, fills it from a route and places its parts by hand. The constructor
 * creates the controls and forwards their clicks as signals. show() writes a route into them and
 * calls showReturn() only when the trip type differs from the one on display. Both showReturn()
 * and a resize end in layout(), which reads m_returnShown to decide whether the return date is in
 * view.
 */
#include "IntTicketHeaderView.h"

#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/RichText.h"
#include "platform/Screen.h"
#include "platform/TabGroup.h"
#include "ui/Button.h"
#include "ui/LineView.h"
#include "ui/UIColorHex.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace {

// The name is the only handle kept on the line: layout() finds it by that string.
QWidget *hairline(QWidget *parent, const QString &name)
{
    QWidget *line = ui::lineView({}, parent);
    line->setObjectName(name);
    return line;
}

} // namespace

IntTicketHeaderView::IntTicketHeaderView(QWidget *parent)
    : platform::ColorView(Qt::white, parent)
{
    const QColor blue = ui::colorWithHexString(QStringLiteral("#079ceb"));

    m_tripTabs = new platform::TabGroup(this);
    oneWay = button(QStringLiteral("单程"));
    twoWay = button(QStringLiteral("往返"));
    for (ui::Button *tab : {oneWay.data(), twoWay.data()}) {
        m_tripTabs->addTab(tab);
        tab->setFont(platform::Fonts::system(14));
        tab->setTitleColor(blue);
        tab->setTitleColor(Qt::white, ui::Button::Selected);
        // Lets the style sheet's background be painted even on a custom widget class.
        tab->setAttribute(Qt::WA_StyledBackground);
        // The fill follows the selected state, as the title colour does: white on blue when
        // selected, blue on white when not.
        const auto fill = [tab](bool selected) {
            tab->setStyleSheet(selected ? QStringLiteral("background:#079ceb;border:none;")
                                        : QStringLiteral("background:white;border:none;"));
        };
        connect(tab, &ui::Button::selectedChanged, tab, fill);
        // The signal only reports changes, so the first, unselected look is applied by hand.
        fill(false);
    }
    // The tab of the current trip stays plain; the other is filled.
    twoWay->setSelected(true);
    // Index 0 is the one-way tab, in step with m_returnShown starting as false.
    m_tripTabs->setSelectedIndex(0);
    frontAddress = button(QStringLiteral("北京"));
    platform::Accessibility::setValueCaption(frontAddress, QStringLiteral("出发城市"));
    imageView = new SwapCitiesButton(this);
    imageView->setImage(platform::Images::named(QStringLiteral("ico_city_airchange")));
    imageView->setAccessibleName(QStringLiteral("交换城市"));
    backAddress = button(QStringLiteral("洛杉矶"));
    platform::Accessibility::setValueCaption(backAddress, QStringLiteral("到达城市"));
    startDataButton = button(QString());
    platform::Accessibility::setValueCaption(startDataButton, QStringLiteral("出发日期"));
    endDataButton = button(QString());
    platform::Accessibility::setValueCaption(endDataButton, QStringLiteral("返回日期"));
    seatButton = button(QStringLiteral("不限舱位"));
    platform::Accessibility::setValueCaption(seatButton, QStringLiteral("舱位"));
    // Set before the first day is shown: a day's label takes its button's font.
    for (ui::Button *b :
         {frontAddress.data(), backAddress.data(), startDataButton.data(), endDataButton.data(), seatButton.data()})
        b->setFont(platform::Fonts::system(16));
    for (ui::Button *b : {frontAddress.data(), backAddress.data()})
        b->setTitleColor(ui::colorWithHexString(QStringLiteral("#6d6d6d")));
    for (ui::Button *b : {startDataButton.data(), endDataButton.data(), seatButton.data()})
        b->setTitleColor(ui::colorWithHexString(QStringLiteral("#333333")));
    frontAddress->setContentHorizontalAlignment(Qt::AlignLeft);
    backAddress->setContentHorizontalAlignment(Qt::AlignRight);
    startDataButton->setContentHorizontalAlignment(Qt::AlignLeft);
    endDataButton->setContentHorizontalAlignment(Qt::AlignRight);
    // Read back by setDate(), which aligns the label it lays over the button. The value is stored
    // as Qt::Alignment because it is fetched as that type.
    startDataButton->setProperty("dateAlignment", QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)));
    endDataButton->setProperty("dateAlignment", QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)));
    seatButton->setContentHorizontalAlignment(Qt::AlignLeft);

    // Agrees with the return day offered before one is chosen, two days from today.
    differenceLabel = new QLabel(QStringLiteral("2天"), this);
    differenceLabel->setObjectName(QStringLiteral("differenceLabel"));
    differenceLabel->setAlignment(Qt::AlignCenter);
    differenceLabel->setFont(platform::Fonts::system(14));
    // layout() looks up all five names and uses the results without a check, so a line renamed or
    // dropped here must change there too.
    for (const char *name : {"view1", "view2", "view3", "view4", "view5"})
        hairline(this, QString::fromLatin1(name));
    handToPage();
}

ui::Button *IntTicketHeaderView::button(const QString &title)
{
    auto *b = new ui::Button(this);
    // The date buttons come with an empty title, as their text is drawn by a label that setDate()
    // adds.
    if (!title.isEmpty())
        b->setTitle(title);
    return b;
}

// Joins each click directly to a signal. Nothing here changes the trip, a city or a date; the
// display follows when show() or showReturn() is called.
void IntTicketHeaderView::handToPage()
{
    connect(oneWay, &QPushButton::clicked, this, &IntTicketHeaderView::oneWayTapped);
    connect(twoWay, &QPushButton::clicked, this, &IntTicketHeaderView::twoWayTapped);
    connect(frontAddress, &QPushButton::clicked, this, &IntTicketHeaderView::fromTapped);
    connect(imageView, &QPushButton::clicked, this, &IntTicketHeaderView::swapTapped);
    connect(backAddress, &QPushButton::clicked, this, &IntTicketHeaderView::toTapped);
    connect(startDataButton, &QPushButton::clicked, this, &IntTicketHeaderView::departureTapped);
    connect(endDataButton, &QPushButton::clicked, this, &IntTicketHeaderView::backTapped);
    connect(seatButton, &QPushButton::clicked, this, &IntTicketHeaderView::cabinTapped);
}

void IntTicketHeaderView::setValue(ui::Button *button, const QString &value)
{
    button->setTitle(value);
}

void IntTicketHeaderView::setDate(ui::Button *button, const QString &monthDay, const QString &word)
{
    // The button draws one colour: the date keeps its look, the day word
    // beside it is bold and orange, so a label on the button shows both.
    auto *title = button->findChild<QLabel *>(QStringLiteral("dateTitle"), Qt::FindDirectChildrenOnly);
    // The label and its layout are made on the first call and reused later. The font is copied
    // only then, so a later font change on the button does not reach the label.
    if (!title) {
        title = new QLabel(button);
        title->setObjectName(QStringLiteral("dateTitle"));
        // Clicks pass through the label to the button beneath, which would otherwise not receive
        // them.
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        title->setFont(button->font());
        title->setStyleSheet(QStringLiteral("color:#333333;background:transparent;"));
        auto *fill = new QHBoxLayout(button);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(title);
    }
    title->setAlignment(button->property("dateAlignment").value<Qt::Alignment>());
    // Scales the day word with the screen: 14 at a width of 375, about 15.5 at 414.
    const qreal w = platform::Screen::width() / 375.0;
    platform::RichText::apply(title,
                              {{monthDay + QLatin1Char(' '), {}, 0, false, {}},
                               {word, ui::colorWithHexString(QStringLiteral("#fd8231")), 14 * w, true, {}}});
    // The label draws the title; the button reads the day from it.
    button->setTitle(QString());
}

void IntTicketHeaderView::show(const intl::RouteForm &route, const QDate &today)
{
    setValue(frontAddress, route.fromName);
    setValue(backAddress, route.toName);
    setDate(startDataButton, intl::RouteForm::monthDay(route.departure), route.departureWord());
    // Before any return day the header offers the day after tomorrow.
    const QDate back = route.back.isValid() ? route.back : today.addDays(2);
    setDate(endDataButton, intl::RouteForm::monthDay(back),
            route.back.isValid() ? route.backWord() : route.dayWord(back));
    differenceLabel->setText(route.back.isValid() ? route.daysText() : QStringLiteral("2天"));
    setValue(seatButton, route.cabin);
    // Skips the tab changes and a second layout when the trip type is already on display.
    if (m_returnShown != route.returnTrip)
        showReturn(route.returnTrip);
}

// The selected state is inverted: for a return trip the one-way tab is selected, hence filled, and
// the return tab is left plain. The flag is set first because layout() reads it, and layout() is
// called here because a change of trip does not resize the header.
void IntTicketHeaderView::showReturn(bool on)
{
    m_returnShown = on;
    oneWay->setSelected(on);
    twoWay->setSelected(!on);
    // Drawn plain, the current trip's tab is the chosen one.
    m_tripTabs->setSelectedIndex(on ? 1 : 0);
    layout();
}

void IntTicketHeaderView::resizeEvent(QResizeEvent *event)
{
    platform::ColorView::resizeEvent(event);
    layout();
}

// Positions start from the header's own width W, while w and h scale sizes drawn for a 375 by 667
// screen. Each row starts where the one above ends, so a changed height moves everything below it.
void IntTicketHeaderView::layout()
{
    const double W = width();
    const double w = platform::Screen::width() / 375.0;
    const double h = platform::Screen::height() / 667.0;
    const auto at = [](QWidget *v, double x, double y, double width, double height) {
        // Heights round up and never fall under 1, which keeps thin lines visible: at a screen
        // width of 320, 0.5 * w is about 0.43 and would otherwise round to 0.
        v->setGeometry(qRound(x), qRound(y), qRound(width), qMax(1, int(std::ceil(height))));
    };
    at(m_tripTabs, 0, 1, W, 50 * h);
    at(oneWay, 0, 0, W / 2, 50 * h);
    at(twoWay, W / 2, 0, W / 2, 50 * h);
    const double top1 = 1 + 50 * h;
    at(findChild<QWidget *>(QStringLiteral("view1")), 15, top1, W - 30, 0.5 * w);
    // The cities share what the margins of 15 and the swap button leave. For W = 375 and w = 1
    // each gets 147.5: the first starts at 15, the button at 162.5, and the second runs from 212.5
    // to 360.
    const double cityW = (W - 30 - 50 * w) / 2;
    const double cityY = top1 + 0.5 * w;
    at(frontAddress, 15, cityY, cityW, 50 * h);
    at(imageView, 15 + cityW, cityY, 50 * w, 50 * h);
    at(backAddress, 15 + cityW + 50 * w, cityY, cityW, 50 * h);
    at(findChild<QWidget *>(QStringLiteral("view2")), 15, cityY + 50 * h, cityW, 0.5 * h);
    at(findChild<QWidget *>(QStringLiteral("view5")), 15 + cityW + 50 * w, cityY + 50 * h, cityW, 0.5 * h);
    const double dateY = cityY + 50.5 * h;
    // Each date gives up 10, which makes the 20 added to the label's width below.
    const double dateW = cityW - 10;
    at(startDataButton, 15, dateY, dateW, 50 * h);
    // On a return trip the label follows the departure date; otherwise it starts at the right
    // edge, so it and the return date are clipped away. For W = 375 and w = 1, the label starts at
    // 152.5 and the return date at 222.5, ending at 360 in line with the city above.
    const double labelX = m_returnShown ? 15 + dateW : W;
    at(differenceLabel, labelX, dateY, 50 * w + 20, 49 * h);
    at(endDataButton, labelX + 50 * w + 20, dateY, dateW, 50 * h);
    at(findChild<QWidget *>(QStringLiteral("view3")), 15, dateY + 50 * h, W - 30, 0.6);
    at(seatButton, 15, dateY + 50 * h + 0.6, W - 30, 50 * h);
    // Tied to the header's bottom edge, not to the cabin row, so it stays there whatever height
    // the header is given.
    at(findChild<QWidget *>(QStringLiteral("view4")), 0, height() - 0.6, W, 0.6);
}
