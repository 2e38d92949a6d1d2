/*
 * Lists the help pages in two sections and opens the one that is tapped. The constructor fills
 * m_sections with titles, icons and functions that make the pages, and the cell and selection
 * callbacks look their entry up through row(), which gives null for a path outside the sections.
 * viewDidLoad builds the table and makes this controller both its data source and its delegate.
 */
#include "HelpViewController.h"

#include "AboutViewController.h"
#include "CustomerViewController.h"
#include "FeedbackViewController.h"
#include "contactViewController.h"
#include "travelViewController.h"

#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"

#include <QLabel>

HelpViewController::HelpViewController(QObject *parent)
    : NoNavViewController(parent)
{
    // Each entry holds a function and not a page, so a page is made only when its row is tapped,
    // and afresh each time.
    m_sections[0] = {
        {QStringLiteral("客服中心"), QStringLiteral("ico_service"), [] { return new CustomerViewController; }},
        {QStringLiteral("旅行贴士"), QStringLiteral("ico_tips"), [] { return new travelViewController; }},
        {QStringLiteral("联系我们"), QStringLiteral("ico_contact"), [] { return new contactViewController; }},
    };
    m_sections[1] = {
        {QStringLiteral("反馈意见"), QStringLiteral("ico_yijian"), [] { return new FeedbackViewController; }},
        {QStringLiteral("关于"), QStringLiteral("ico_about"), [] { return new AboutViewController; }},
    };
}

HelpViewController::Layout HelpViewController::layout(int W, int H)
{
    Layout l;
    // On a 375 by 667 screen the table is 667 - 150 = 517 high, a row is 603 * 50 / 603 = 50 high,
    // and the separator insets are 10 on the left and 15 on the right.
    l.table = QRectF(0, 5, W, H - H * 150.0 / 667).toRect();
    l.rowHeight = (H - 64) * 50.0 / 603;
    l.separatorInset = QMargins(qRound(W * 10.0 / 375), 0, qRound(W * 15.0 / 375), 0);
    return l;
}

void HelpViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("帮助"));
    const Layout frames = layout(platform::Screen::width(), platform::Screen::height());
    // Stored before the table gets its delegate, because heightForRowAtIndexPath answers from it.
    m_rowHeight = frames.rowHeight;
    helpTabelView = new platform::TableView(platform::TableView::Style::Grouped, view());
    helpTabelView->setGeometry(frames.table);
    helpTabelView->setBackgroundColor(QColor(235, 235, 235));
    helpTabelView->setSeparatorColor(QColor(199, 199, 199));
    helpTabelView->setSeparatorInset(frames.separatorInset);
    helpTabelView->setShowsVerticalScrollIndicator(false);
    helpTabelView->setDataSource(this);
    helpTabelView->setDelegate(this);
    helpTabelView->reloadData();
}

const HelpViewController::Row *HelpViewController::row(const platform::IndexPath &indexPath) const
{
    // The section has to be tested first: the last condition uses it as an index into m_sections.
    if (indexPath.section < 0 || indexPath.section > 1 || indexPath.row < 0
        || indexPath.row >= m_sections[indexPath.section].size())
        return nullptr;
    // Points into m_sections, so the result holds only while that list stays unchanged.
    return &m_sections[indexPath.section].at(indexPath.row);
}

int HelpViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    // Keeps to the same two sections as row(); a different section number counts no rows instead
    // of reading past them.
    return section == 0 || section == 1 ? int(m_sections[section].size()) : 0;
}

platform::TableViewCell *HelpViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                   const platform::IndexPath &indexPath)
{
    static const QString identifier = QStringLiteral("HelpCellID");
    platform::TableViewCell *cell = table->dequeueReusableCellWithIdentifier(identifier);
    // A new cell is made only when there is none to reuse. A reused one may still show another
    // row, which is why title and icon are set again below.
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, identifier);
    if (const Row *entry = row(indexPath)) {
        cell->textLabel()->setText(entry->title);
        cell->imageView()->setPixmap(platform::Images::named(entry->icon));
    }
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}

qreal HelpViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    return m_rowHeight;
}

void HelpViewController::didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath)
{
    // Done before the lookup, so the highlight goes even when no page opens.
    table->deselectRowAtIndexPath(indexPath, true);
    const Row *entry = row(indexPath);
    platform::NavigationController *navigation = navigationController();
    // Both are checked before page() runs; otherwise a page could be created with no navigation
    // controller to take it.
    if (entry && navigation)
        navigation->pushViewController(entry->page(), true);
}
