#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

namespace platform {
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
class ViewController;
}

// Small views and texts the personal data, document and mileage card pages share.
namespace account {

// The font of W·14/375 points; the system font when family is empty.
QFont rowFont(const QString &family = {});

// Pushes page on from's navigation stack, animated; without one the page goes.
void push(platform::ViewController *from, platform::ViewController *page);

// A grouped table on the pages' grey, with grey separators inset W·10/375
// left and W·15/375 right, fed and answered by page.
template <class Page>
platform::TableView *groupedTable(const QRect &frame, Page *page, QWidget *parent);
platform::TableView *groupedTable(const QRect &frame, platform::TableViewDataSource *dataSource,
                                  platform::TableViewDelegate *delegate, QWidget *parent);

template <class Page>
platform::TableView *groupedTable(const QRect &frame, Page *page, QWidget *parent)
{
    return groupedTable(frame, page, page, parent);
}

// A row of icon, title (RGB 109,109,109) and value (RGB 51,51,51).
void fillValueCell(platform::TableViewCell *cell, const QString &icon, const QString &title, const QString &value,
                   const QFont &font);

// A borderless, right-aligned entry field of a form row, "请输入" as placeholder,
// its tag kept as the "tag" property.
QLineEdit *formField(const QRect &frame, int tag, QWidget *parent);

// A field's text, never a null one: an empty field still sends its key.
QString fieldText(const QLineEdit *field);

// The expiry as the pages show it: its first 10 characters, today's date when it is empty.
QString expiryText(const QString &hastime);

} // namespace account
