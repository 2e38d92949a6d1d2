/*
 * Lists result texts with the keyword highlighted, serving as its own data source and delegate.
 * The owner fills mainDataArr and keyword and reloads; a tap passes the plain text, not the marked
 * one, to searchBarBlock.
 */
#include "SearchBarTableView.h"

#include "platform/Screen.h"
#include "platform/TableViewCell.h"

#include <QLabel>

SearchBarTableView::SearchBarTableView(QWidget *parent)
    : platform::TableView(platform::TableView::Style::Plain, parent)
{
    setObjectName(QStringLiteral("searchBarTableView"));
    setRowHeight(44);
    setBackgroundColor(Qt::white);
    setDataSource(this);
    setDelegate(this);
}

// The text is cut first and each piece escaped afterwards, so the position found fits the raw
// text. For "abcab" and "b" the pieces are "a", a bold "b" and "cab". The match is case-sensitive.
QString SearchBarTableView::markedText(const QString &text, const QString &keyword)
{
    // The plain size follows the screen's height and the bold one its width; both are 14 at 375 by
    // 667.
    const int plain = qRound(14.0 * platform::Screen::height() / 667);
    const int bold = qRound(14.0 * platform::Screen::width() / 375);
    // An empty keyword would be found at position 0, so it is treated as no match.
    const qsizetype at = keyword.isEmpty() ? -1 : text.indexOf(keyword);
    if (at < 0)
        return QStringLiteral("<span style=\"font-size:%1px\">%2</span>").arg(plain).arg(text.toHtmlEscaped());
    return QStringLiteral("<span style=\"font-size:%1px\">%2<b style=\"color:#079ceb;font-size:%3px\">%4</b>%5</span>")
        .arg(plain)
        .arg(text.left(at).toHtmlEscaped())
        .arg(bold)
        .arg(keyword.toHtmlEscaped(), text.mid(at + keyword.size()).toHtmlEscaped());
}

platform::TableViewCell *SearchBarTableView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                   const platform::IndexPath &indexPath)
{
    static const QString identifier = QStringLiteral("SearchBarTableViewCell");
    platform::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, identifier);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->textLabel()->setTextFormat(Qt::RichText);
        cell->textLabel()->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    const QString text = mainDataArr.value(indexPath.row);
    cell->textLabel()->setText(markedText(text, keyword));
    // The label holds markup, so the accessible name gets the bare text.
    cell->setAccessibleName(text);
    return cell;
}

void SearchBarTableView::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    // The callback is optional, and a row beyond the current data is ignored.
    if (searchBarBlock && indexPath.row < mainDataArr.size())
        searchBarBlock(mainDataArr.at(indexPath.row));
}
