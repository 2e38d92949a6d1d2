/*
 * Builds a form row whose single entry field lies on the right part of the cell. The title and
 * icon come from the base cell and are filled by the page.
 */
#include "AP_AddUserNameCell.h"

#include "platform/Screen.h"
#include "platform/TextField.h"

#include <QLabel>

AP_AddUserNameCell::AP_AddUserNameCell(QWidget *parent)
    : platform::TableViewCell(Style::Value1, QStringLiteral("titleCell1"), parent)
{
    const int W = platform::Screen::width();
    setSelectionStyle(SelectionStyle::None);
    QFont font;
    font.setPixelSize(14);
    textLabel()->setFont(font);
    detailTextLabel()->setStyleSheet(QStringLiteral("color: #6d6d6d;"));
    NameField = new platform::TextField(this);
    // With W = 375 the field runs from 125 to 365, leaving 10 free at the right edge.
    NameField->setGeometry(W / 3, 0, int(0.64 * W), 45);
    NameField->setStyleSheet(QStringLiteral("color: rgb(51,51,51); border: none; background: transparent;"));
    NameField->setClearButtonEnabled(true);
    NameField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NameField->setFont(font);
}
