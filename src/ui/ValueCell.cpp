/*
 * Fills the image, title and detail labels of a table cell for an icon-title-value row, the longer
 * overload running the shorter one first and then laying style sheet colours on top.
 */
#include "ValueCell.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "platform/TableViewCell.h"

#include <QLabel>

namespace ui {

namespace {

void setTextColor(QWidget *widget, const QColor &color)
{
    // Works on a copy, so the widget's other palette colours are carried over.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace

QFont rowFont(const QString &family)
{
    // 14 on a screen 375 wide, about 15.5 on one 414 wide.
    const qreal size = platform::Screen::width() * 14.0 / 375;
    return family.isEmpty() ? platform::Fonts::system(size) : platform::Fonts::named(family, size);
}

void fillValueCell(platform::TableViewCell *cell, const QString &icon, const QString &title, const QString &value,
                   const QFont &font)
{
    cell->imageView()->setPixmap(platform::Images::named(icon));
    cell->textLabel()->setText(title);
    cell->textLabel()->setFont(font);
    setTextColor(cell->textLabel(), QColor(109, 109, 109));
    cell->detailTextLabel()->setText(value);
    cell->detailTextLabel()->setFont(font);
    setTextColor(cell->detailTextLabel(), QColor(51, 51, 51));
}

void fillValueCell(platform::TableViewCell *cell, const QString &icon, const QString &title, const QString &value,
                   const QFont &font, const QString &titleColor, const QString &valueColor)
{
    // Refilling such a cell through the shorter overload leaves these style sheets in place, as
    // that one sets palettes only.
    fillValueCell(cell, icon, title, value, font);
    cell->textLabel()->setStyleSheet(QStringLiteral("color: %1;").arg(titleColor));
    cell->detailTextLabel()->setStyleSheet(QStringLiteral("color: %1;").arg(valueColor));
}

} // namespace ui
