/*
 * Lays out one line of the card form and reports taps on its clear button. The owner tags the row
 * with setRow, and the tag is read back when a signal has to be matched to its row, which lets one
 * cell serve different rows in turn. The clear button only emits the title and index; emptying the
 * value is left to the receiver.
 */
#include "CreditCell.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/Button.h"

#include <QLabel>

namespace {

// Added on writing and taken off on reading: row 3 is stored as 203. A cell that was never tagged
// reads 0 and so reports row -200.
constexpr int TagBase = 200;
const char *const TagProperty = "tag";

} // namespace

CreditCell::CreditCell()
    : platform::TableViewCell(Style::Default, Identifier)
    , m_leftMargin(screenMargin())
{
    setSelectionStyle(SelectionStyle::None);
    title = new QLabel(contentView());
    title->setObjectName(QStringLiteral("title"));
    title->setFont(platform::Fonts::system(14));
    title->setStyleSheet(QStringLiteral("color:#6d6d6d;background:transparent;"));
    textFild = new platform::TextField(contentView());
    textFild->setObjectName(QStringLiteral("textFild"));
    textFild->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textFild->setFont(platform::Fonts::system(14));
    textFild->setStyleSheet(QStringLiteral("color:#333333;background:transparent;border:none;"));
    textFild->setPlaceholderText(QStringLiteral("请输入"));
    delectImg = new ui::Button(contentView());
    delectImg->setObjectName(QStringLiteral("delectImg"));
    delectImg->setImage(platform::Images::named(QStringLiteral("icon_log_delete")));
    delectImg->setImageEdgeInsets(QMargins(-10, 0, 0, 0));
    delectImg->setAccessibleName(QStringLiteral("清除"));
    delectImg->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    connect(delectImg, &QPushButton::clicked, this, &CreditCell::deleteClick);
}

int CreditCell::screenMargin()
{
    return platform::Screen::width() > 375 ? 20 : 15;
}

void CreditCell::setRow(int row)
{
    textFild->setProperty(TagProperty, row + TagBase);
    delectImg->setProperty(TagProperty, row + TagBase);
}

int CreditCell::row() const
{
    return textFild->property(TagProperty).toInt() - TagBase;
}

void CreditCell::deleteClick()
{
    emit telBlock(title->text(), delectImg->property(TagProperty).toInt() - TagBase);
}

// The field takes what is left between title and button. At width 375 with margin 15 the title
// ends at 85, the field starts at 95 and the button at 350, so the field is 245 wide. In a very
// narrow cell it shrinks to 0, never below.
void CreditCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int rowHeight = 30;
    title->setGeometry(m_leftMargin, (h - rowHeight) / 2, 70, rowHeight);
    delectImg->setGeometry(w - 25, 0, 25, h);
    const int fieldLeft = title->x() + title->width() + 10;
    textFild->setGeometry(fieldLeft, (h - rowHeight) / 2, qMax(0, delectImg->x() - 10 - fieldLeft), rowHeight);
}
