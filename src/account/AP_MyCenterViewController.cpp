/*
 * Shows a fixed menu of account pages with a logout button in the table's footer. Loading computes
 * all frames once, builds the table and makes the controller its data source and delegate; the
 * table then calls back for rows, heights and taps. A tap builds the page for that row and pushes
 * it. Logout takes a separate path: the button opens a confirmation, and confirming it sends the
 * sign-out and moves on to the login page.
 */
#include "AP_MyCenterViewController.h"

#include "AccountOperations.h"
#include "LogViewController.h"
#include "UserInformationViewController.h"
#include "changePSWViewController.h"

#include "platform/Alert.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "travellers/commonPassengerVC.h"
#include "ui/Button.h"
#include "ui/ImageButton.h"
#include "ui/LineView.h"
#include "ui/UIColorHex.h"

#include <QLabel>

// The three lists are parallel and indexed by row: row 1 shows "icon_lvkexinxi" with "旅客信息" and
// opens commonPassengerVC. Adding or moving an entry means changing all three at the same
// position. The pages are stored as factories, so a page is created when its row is tapped.
AP_MyCenterViewController::AP_MyCenterViewController(QObject *parent)
    : ViewController(parent)
    , m_icons{QStringLiteral("ico_user_info"), QStringLiteral("icon_lvkexinxi"), QStringLiteral("ico_update_pwd")}
    , m_titles{QStringLiteral("个人信息"), QStringLiteral("旅客信息"), QStringLiteral("修改密码")}
    , m_pages{[] { return new UserInformationViewController; }, [] { return new commonPassengerVC; },
              [] { return new changePSWViewController; }}
{
}

AP_MyCenterViewController::Layout AP_MyCenterViewController::layout(int W, int H)
{
    // Heights scale from the screen height less 113. At H = 667 the base is 554, which gives a
    // table 250 high, rows of 50, a footer of 150 and a button 44 high.
    const qreal base = H - 113;
    Layout l;
    l.table = QRectF(0, 5, W, base * 250 / 554).toRect();
    l.rowHeight = base * 50 / 554;
    l.footer = QRectF(0, 0, W, base * 150 / 554).toRect();
    // The 0.6 height rounds to one pixel in toRect().
    l.footerLine = QRectF(15, 2, W - 30, 0.6).toRect();
    l.logoutButton = QRectF(15, base * 20 / 554, W - 30, base * 44 / 554).toRect();
    return l;
}

void AP_MyCenterViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("我的"));
    const int W = platform::Screen::width();
    const Layout frames = layout(W, platform::Screen::height());
    view()->setPalette(QPalette(QColor(235, 235, 235)));
    // heightForRowAtIndexPath returns this value, so it has to be set before the table loads its
    // rows.
    m_rowHeight = frames.rowHeight;

    tableView = new platform::TableView(platform::TableView::Style::Plain, view());
    tableView->setGeometry(frames.table);
    tableView->setSeparatorColor(QColor(199, 199, 199));
    tableView->setSeparatorInset(QMargins(qRound(W * 10.0 / 375), 0, qRound(W * 15.0 / 375), 0));
    tableView->setBounces(false);
    tableView->setScrollEnabled(false);
    // Scoped to the table itself: a bare rule would frame every label of every row.
    tableView->setObjectName(QStringLiteral("myCenterTable"));
    tableView->setStyleSheet(QStringLiteral("#myCenterTable { border: 0.6px solid rgb(199,199,199); }"));
    tableView->setTableFooterView(makeFooter(frames));
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    // Comes after the data source and delegate are set, since the rows and their heights are asked
    // from them.
    tableView->reloadData();
}

QWidget *AP_MyCenterViewController::makeFooter(const Layout &frames)
{
    auto *footer = new QWidget;
    // The line and button frames are relative to the footer, so its own frame contributes nothing
    // but a size.
    footer->resize(frames.footer.size());
    ui::lineView(frames.footerLine, footer);
    auto *logout = ui::imageButton(frames.logoutButton, QStringLiteral("zhuxiaoyonghu"),
                                   QStringLiteral("dian_zhuxiaoyonghu"), footer);
    logout->setObjectName(QStringLiteral("logout"));
    // With this as the context object, the connection ends when the controller is destroyed and
    // the lambda can't run on a dead one.
    connect(logout, &QPushButton::clicked, this, [this] { cancellAct(); });
    return footer;
}

int AP_MyCenterViewController::numberOfRowsInSection(platform::TableView *, int)
{
    return int(m_titles.size());
}

// A dequeued cell may have shown another row before, so icon, text and style are set on reused and
// new cells alike. value() gives an empty string for a row outside the lists instead of failing.
platform::TableViewCell *AP_MyCenterViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                          const platform::IndexPath &indexPath)
{
    static const QString identifier = QStringLiteral("MyCenterCell");
    platform::TableViewCell *cell = table->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, identifier);
    cell->imageView()->setPixmap(platform::Images::named(m_icons.value(indexPath.row)));
    cell->textLabel()->setText(m_titles.value(indexPath.row));
    cell->textLabel()->setFont(platform::Fonts::system(platform::Screen::width() * 14.0 / 375));
    QPalette palette = cell->textLabel()->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(QStringLiteral("#333333")));
    cell->textLabel()->setPalette(palette);
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    return cell;
}

qreal AP_MyCenterViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    return m_rowHeight;
}

void AP_MyCenterViewController::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    // at() requires a valid index, unlike the value() calls that fill the cells, so a row without
    // a page has to be turned away first.
    if (indexPath.row < 0 || indexPath.row >= m_pages.size())
        return;
    platform::ViewController *page = m_pages.at(indexPath.row)();
    page->setHidesBottomBarWhenPushed(true);
    // The navigation controller takes the page when there is one. Otherwise nothing else holds the
    // new page, so it is deleted here.
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(page, true);
    else
        delete page;
}

void AP_MyCenterViewController::cancellAct()
{
    // The index is the position in the button list: 0 is "取消" and does nothing, 1 is "确定" and
    // signs out. The answer comes through a callback that may run after this controller is gone,
    // hence the QPointer test before the call.
    platform::Alert::show(QStringLiteral("系统提示"), QStringLiteral("确定注销登录吗?"),
                          {QStringLiteral("取消"), QStringLiteral("确定")}, [self = QPointer(this)](int index) {
                              if (self && index == 1)
                                  self->cancellation();
                          });
}

// Asks nothing itself: a direct call signs out without the confirmation that cancellAct puts in
// front.
void AP_MyCenterViewController::cancellation()
{
    // Logout does not depend on the service: every outcome ends on the login page.
    account::signOut(this, [](const net::Reply &) { LogViewController::showAfterSession(); });
}
