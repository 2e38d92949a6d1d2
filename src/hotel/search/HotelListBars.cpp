/*
 * Builds the widgets of the hotel list page and places them, keeping no state of its own. The two
 * bar builders return plain structs of pointers and the table builder returns the table; the
 * widgets belong to the parent passed in, and their taps and pulls go to the callbacks the page
 * supplies. Nothing but the date box and its contents has a geometry until layoutList runs, so the
 * page must call it after building and again on each change of size.
 */
#include "HotelListBars.h"

#include "HotelListRows.h"

#include "platform/Accessibility.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/LoadMoreFooter.h"
#include "platform/RefreshControl.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/LineView.h"
#include "ui/UIColorHex.h"

#include <QTransform>

namespace hotel {

// Both date buttons and the arrow carry the same callback, so a tap on any of them opens one
// calendar for the whole stay.
ListTopBar makeListTopBar(QWidget *parent, const QString &keyword, const std::function<void()> &openCalendar)
{
    ListTopBar top;
    // Painted bands, not style sheets: a sheet makes Qt polish the bar and
    // everything in it through the sheet's style each time the page is built.
    top.bar = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#ebebeb")), parent);
    top.bar->setObjectName(QStringLiteral("topBar"));
    top.edge = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#dddddd")), top.bar);
    auto *box = new platform::ColorView(Qt::white, top.bar);
    box->setObjectName(QStringLiteral("dateBox"));
    box->setCornerRadius(10);
    // The box is 28 high to hold the two date buttons of 14 each, at 0 and 14, with no gap between
    // them.
    box->setGeometry(10, 8, 100, 28);
    // The lambda copies the callback, and each connection copies it again, so the buttons keep a
    // working one after this function has returned. The button is also the connection's context,
    // which ends the connection with it.
    const auto small = [box, openCalendar](int y, const QString &caption) {
        auto *button = new ui::Button(box);
        platform::Accessibility::setValueCaption(button, caption);
        button->setFont(platform::Fonts::system(10));
        button->setTitleColor(ui::colorWithHexString(QStringLiteral("#333333")));
        button->setGeometry(6, y, 56, 14);
        QObject::connect(button, &QPushButton::clicked, button, openCalendar);
        return button;
    };
    // The captions name the buttons for accessibility; the visible titles, with the dates, are set
    // by the page afterwards.
    top.checkIn = small(0, QStringLiteral("入住日期"));
    top.checkOut = small(14, QStringLiteral("离店日期"));
    auto *arrow = new ui::Button(box);
    arrow->setImage(platform::Images::named(QStringLiteral("icon_log_select")).transformed(QTransform().rotate(90)));
    arrow->setAccessibleName(QStringLiteral("选择日期"));
    arrow->setGeometry(62, 4, 16, 20);
    QObject::connect(arrow, &QPushButton::clicked, arrow, openCalendar);
    ui::lineView(QRect(82, 4, 1, 20), box);

    top.searchBar = new platform::SearchBar(top.bar);
    top.searchBar->setObjectName(QStringLiteral("searchBar"));
    // The keyword goes in as placeholder and not as text, so the field itself stays empty when the
    // page opens.
    top.searchBar->setPlaceholder(keyword.isEmpty() ? QStringLiteral("请输入关键字") : keyword);
    return top;
}

ListBottomBar makeListBottomBar(QWidget *parent, const std::function<void(int tag)> &tapped)
{
    ListBottomBar bottom;
    // A plain view holding its painted band and line, the buttons over them.
    bottom.bar = new QWidget(parent);
    bottom.bar->setObjectName(QStringLiteral("bottomBar"));
    bottom.band = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#ebebeb")), bottom.bar);
    bottom.edge = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#cccccc")), bottom.bar);
    // The local struct may be captured by reference because this lambda is used only inside the
    // function. The handlers connected below outlive it, so they capture the callback, tag and
    // names by value.
    const auto make = [&bottom, tapped](int tag, const QString &image, const QString &selected) {
        auto *button = new ui::Button(bottom.bar);
        button->setProperty("tag", tag);
        setBarImage(button, image);
        if (!selected.isEmpty()) {
            // The name is stored at once although the picture is loaded later, so barImageOf can
            // answer for a selected button without looking at its pixmap.
            button->setProperty("selectedImage", selected);
            // Drawn the first time the button is chosen: most lists are never narrowed.
            QObject::connect(button, &ui::Button::selectedChanged, button, [button, selected](bool chosen) {
                if (chosen && button->image(ui::Button::Selected).isNull())
                    button->setImage(platform::Images::named(selected), ui::Button::Selected);
            });
        }
        QObject::connect(button, &QPushButton::clicked, button, [tapped, tag] { tapped(tag); });
        return button;
    };
    bottom.screen = make(13111, QStringLiteral("ico_data_screen"), QStringLiteral("ico_data_screen_active"));
    bottom.screen->setTitle(QStringLiteral("筛选"));
    bottom.screen->setFont(platform::Fonts::system(13));
    bottom.screen->setTitleColor(ui::colorWithHexString(QStringLiteral("#6d6d6d")));
    bottom.screen->setTitleColor(ui::colorWithHexString(QStringLiteral("#079ceb")), ui::Button::Selected);
    bottom.priceStar = make(13112, QStringLiteral("ico_data_xingji"), QStringLiteral("ico_data_xingji_active"));
    bottom.priceStar->setAccessibleName(QStringLiteral("价格/星级"));
    // Sort passes no selected image: its picture is changed through setBarImage with each new
    // order, not by selection.
    bottom.sort = make(13113, QStringLiteral("ico_data_paixu"), QString());
    bottom.sort->setAccessibleName(QStringLiteral("价格排序"));
    return bottom;
}

// Keeps the name in the "imageName" property beside the picture, since a pixmap can't tell which
// image it came from. The accessible name is read before the image is set so that it can be put
// back afterwards.
void setBarImage(ui::Button *button, const QString &name)
{
    button->setProperty("imageName", name);
    const QString spoken = button->accessibleName();
    button->setImage(platform::Images::named(name));
    if (!spoken.isEmpty())
        button->setAccessibleName(spoken); // the name stays the button's, whatever it shows
}

// Gives an empty string for a null button.
QString barImageOf(const ui::Button *button)
{
    if (!button)
        return {};
    // The selected name counts only if one was stored; a button without it, such as sort, falls
    // through to its ordinary name even when selected.
    if (button->isSelected() && button->property("selectedImage").isValid())
        return button->property("selectedImage").toString();
    return button->property("imageName").toString();
}

// Both bars and the table must exist, as they are used unchecked; only the overlay may be null. W
// and V are the width and height of the page's view.
void layoutList(const ListTopBar &top, const ListBottomBar &bottom, const ListMiddle &middle, int W, int V)
{
    top.bar->setGeometry(0, 0, W, 44);
    top.edge->setGeometry(0, 43, W, 1);
    // Starts at 115, just past the date box that ends at 110, and stops 5 short of the right edge:
    // with W = 375 it is 255 wide and ends at 370.
    top.searchBar->setGeometry(95 + 20, 4, W - 95 - 25, 36);
    bottom.bar->setGeometry(0, V - 44, W, 44);
    bottom.band->setGeometry(0, 0, W, 44);
    bottom.edge->setGeometry(0, 0, W, 1);
    bottom.screen->setGeometry(0, 0, W / 3, 44);
    bottom.priceStar->setGeometry(W / 3, 0, W / 3, 44);
    // Sort takes what the integer division leaves, so the row reaches the right edge: with W = 320
    // the first two are 106 wide, and sort starts at 213 and is 107 wide.
    bottom.sort->setGeometry(2 * W / 3, 0, W - 2 * W / 3, 44);
    // The 88 is the two bars of 44 each; a view lower than that gives the table a height of 0, not
    // a negative one.
    middle.table->setGeometry(0, 44, W, qMax(0, V - 88));
    if (middle.noData)
        middle.noData->setGeometry(0, 44, W, qMax(0, V - 88));
    // Read as drawn: the top bar, the list, the bottom bar (none covers another).
    top.bar->stackUnder(middle.table);
    bottom.bar->raise();
}

platform::TableView *makeListTable(QWidget *parent, const std::function<void()> &pulledDown,
                                   const std::function<void()> &pulledUp)
{
    auto *table = new platform::TableView(platform::TableView::Style::Plain, parent);
    table->setObjectName(QStringLiteral("tableView"));
    table->setBackgroundColor(ui::colorWithHexString(QStringLiteral("#ebebeb")));
    table->setRowHeight(HotelListRows::rowHeight(platform::Screen::height()));
    auto *header = new platform::RefreshControl;
    header->setFadesWithPull(true);
    // The size follows the screen's width: 375 gives 10.
    header->setTitleFont(platform::Fonts::system(platform::Screen::width() / 37.5));
    header->onRefresh = pulledDown;
    table->setRefreshControl(header);
    auto *footer = new platform::LoadMoreFooter;
    footer->setTitle(QStringLiteral("下拉加载更多数据！"), platform::LoadMoreFooter::State::Idle);
    footer->setTitle(QStringLiteral("加载中 ..."), platform::LoadMoreFooter::State::Loading);
    footer->setTitle(QStringLiteral("没有更多数据！"), platform::LoadMoreFooter::State::NoMoreData);
    footer->onLoadMore = pulledUp;
    table->setLoadMoreFooter(footer);
    return table;
}

} // namespace hotel
