#pragma once

#include <QString>

#include <functional>

class QWidget;
namespace platform {
class SearchBar;
class TableView;
}
namespace ui {
class Button;
}

// The hotel list's bars and table, built for the page; the page keeps the
// pointers and lays them out.
namespace hotel {

// The top bar: the stay box (check-in and check-out, an arrow, a line) and the keyword field.
struct ListTopBar
{
    QWidget *bar = nullptr;
    QWidget *edge = nullptr; // the line along its foot
    ui::Button *checkIn = nullptr;
    ui::Button *checkOut = nullptr;
    platform::SearchBar *searchBar = nullptr;
};
// Every part of the stay box opens the calendar; the field shows the
// keyword, or "请输入关键字", as its placeholder.
ListTopBar makeListTopBar(QWidget *parent, const QString &keyword, const std::function<void()> &openCalendar);

// The bottom bar: filter (13111), price and star (13112) and sort (13113), each tap handed on by its tag.
struct ListBottomBar
{
    QWidget *bar = nullptr;
    QWidget *band = nullptr; // its colour
    QWidget *edge = nullptr; // the line along its top
    ui::Button *screen = nullptr;
    ui::Button *priceStar = nullptr;
    ui::Button *sort = nullptr;
};
ListBottomBar makeListBottomBar(QWidget *parent, const std::function<void(int tag)> &tapped);

// A bar button's image, and the name of the image it shows now.
void setBarImage(ui::Button *button, const QString &name);
QString barImageOf(const ui::Button *button);

// The bars at the top and foot of the page, and between them the table
// and the no-data overlay over it.
struct ListMiddle
{
    QWidget *table = nullptr;
    QWidget *noData = nullptr; // none until a list comes empty
};
void layoutList(const ListTopBar &top, const ListBottomBar &bottom, const ListMiddle &middle, int W, int V);

// The rows' table with its pull-down and pull-up controls.
platform::TableView *makeListTable(QWidget *parent, const std::function<void()> &pulledDown,
                                   const std::function<void()> &pulledUp);

} // namespace hotel
