/*
 * Builds one list cell and returns it without a parent, carrying the reuse identifier it was
 * given.
 */
#include "PlainTextCell.h"

#include "platform/Fonts.h"
#include "platform/TableViewCell.h"
#include "ui/UIColorHex.h"

#include <QLabel>

namespace hotel {

platform::TableViewCell *makePlainTextCell(const QString &identifier)
{
    auto *cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, identifier);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->textLabel()->setFont(platform::Fonts::system(14));
    // palette() gives a read-only reference, so the colour is changed in a copy and set back.
    QPalette palette = cell->textLabel()->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(QStringLiteral("#333333")));
    cell->textLabel()->setPalette(palette);
    return cell;
}

} // namespace hotel
