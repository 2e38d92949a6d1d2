#include "ProfileViews.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace account {

namespace {

void setTextColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

QFont rowFont(const QString &family)
{
    const qreal size = platform::Screen::width() * 14.0 / 375;
    return family.isEmpty() ? platform::Fonts::system(size) : platform::Fonts::named(family, size);
}

void push(platform::ViewController *from, platform::ViewController *page)
{
    if (platform::NavigationController *navigation = from->navigationController())
        navigation->pushViewController(page, true);
    else
        delete page;
}

platform::TableView *groupedTable(const QRect &frame, platform::TableViewDataSource *dataSource,
                                  platform::TableViewDelegate *delegate, QWidget *parent)
{
    const int W = platform::Screen::width();
    auto *table = new platform::TableView(platform::TableView::Style::Grouped, parent);
    table->setGeometry(frame);
    table->setBackgroundColor(QColor(235, 235, 235));
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorColor(QColor(199, 199, 199));
    table->setSeparatorInset(QMargins(qRound(W * 10.0 / 375), 0, qRound(W * 15.0 / 375), 0));
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    return table;
}

void fillValueCell(platform::TableViewCell *cell, const QString &icon, const QString &title, const QString &value,
                   const QFont &font)
{
    cell->imageView()->setPixmap(platform::Images::named(icon));
    cell->textLabel()->setText(title);
    cell->textLabel()->setFont(font);
    setTextColor(cell->textLabel(), QPalette::WindowText, QColor(109, 109, 109));
    cell->detailTextLabel()->setText(value);
    cell->detailTextLabel()->setFont(font);
    setTextColor(cell->detailTextLabel(), QPalette::WindowText, QColor(51, 51, 51));
}

QLineEdit *formField(const QRect &frame, int tag, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setGeometry(frame);
    field->setProperty("tag", tag);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setPlaceholderText(QStringLiteral("请输入"));
    field->setFrame(false);
    field->setClearButtonEnabled(true);
    field->setFont(rowFont());
    setTextColor(field, QPalette::Text, QColor(51, 51, 51));
    // The row's own white and its lines show through the field.
    setTextColor(field, QPalette::Base, Qt::transparent);
    return field;
}

QString fieldText(const QLineEdit *field)
{
    const QString text = field ? field->text() : QString();
    return text.isNull() ? QStringLiteral("") : text;
}

QString expiryText(const QString &hastime)
{
    return hastime.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : hastime.left(10);
}

} // namespace account
