#pragma once

#include <QFont>
#include <QString>

namespace platform {
class TableViewCell;
}

namespace ui {

// The font of W·14/375 points; the system font when family is empty.
QFont rowFont(const QString &family = {});

// A row of icon, title (RGB 109,109,109) and value (RGB 51,51,51).
void fillValueCell(platform::TableViewCell *cell, const QString &icon, const QString &title, const QString &value,
                   const QFont &font);
// The same row in the given colours ("#6d6d6d"), as the labels' style sheets:
// a built-in label's own style sheet would win over a palette.
void fillValueCell(platform::TableViewCell *cell, const QString &icon, const QString &title, const QString &value,
                   const QFont &font, const QString &titleColor, const QString &valueColor);

} // namespace ui
