/*
 * Keeps a table of applications, one section each, in step with a paged list. viewDidLoad builds
 * the widgets and sends the first request; pulling down empties the list and starts over, and
 * load-more asks for a further page. Both go through httpRequestData, which ties the request to
 * the list's current generation, and the answer comes back through takeReply, which offers it to
 * m_list and then sets the table, the pull controls and the empty picture to match. The table's
 * callbacks index m_list by section, so a change to the list needs a reloadData after it.
 */
#include "IntTicketViewController.h"

#include "ApplicationTexts.h"
#include "IntTickOrderDetailViewController.h"
#include "InternationalTowTickOrderCell.h"
#include "IntlReaders.h"
#include "IntlRequests.h"

#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/LoadingScope.h"

#include <QEvent>

#include <utility>

IntTicketViewController::IntTicketViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void IntTicketViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("申请单列表"));
    const int W = platform::Screen::width();
    // Made before the table so that it lies beneath it; layout() finds it again by its object
    // name, since no member points to it.
    auto *background = new platform::ImageView(view());
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));
    background->setContentMode(platform::ImageView::ScaleToFill);

    mainTableView = new platform::TableView(platform::TableView::Style::Grouped, view());
    mainTableView->setBackgroundColor(Qt::transparent);
    mainTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    mainTableView->setShowsVerticalScrollIndicator(false);
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);
    auto *header = new platform::RefreshControl;
    header->setFadesWithPull(true);
    header->setTitleFont(platform::Fonts::system(W * 10.0 / 375));
    header->onRefresh = [this] { headerLoadData(); };
    mainTableView->setRefreshControl(header);
    auto *footer = new platform::LoadMoreFooter;
    footer->setTitle(QStringLiteral("下拉加载更多数据！"), platform::LoadMoreFooter::State::Idle);
    footer->setTitle(QStringLiteral("加载中 ..."), platform::LoadMoreFooter::State::Loading);
    footer->setTitle(QStringLiteral("没有更多数据！"), platform::LoadMoreFooter::State::NoMoreData);
    footer->onLoadMore = [this] { loadMoreData(); };
    mainTableView->setLoadMoreFooter(footer);

    // Made after the table so that it is stacked above it, and hidden until a reply leaves the
    // list empty.
    NoDataView = new platform::ImageView(view());
    NoDataView->setContentMode(platform::ImageView::ScaleAspectFit);
    NoDataView->setImageNamed(QStringLiteral("暂无相关订单"));
    NoDataView->setAccessibleName(QStringLiteral("暂无相关订单"));
    NoDataView->hide();

    // The filter follows later size changes, while the direct call places the widgets for the size
    // the view has now. Both come after the widgets exist, because layout() dereferences the table
    // and the picture unchecked.
    view()->installEventFilter(this);
    layout();
    httpRequestData();
}

bool IntTicketViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout();
    return NoNavViewController::eventFilter(watched, event);
}

void IntTicketViewController::layout()
{
    const int W = view()->width();
    const int V = view()->height();
    if (auto *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
        background->setGeometry(0, 0, W, V);
    // The page's view already sits below the bars.
    mainTableView->setGeometry(5, 0, qMax(0, W - 10), V);
    // The picture is placed by its logical size: 300 by 200 pixels at a ratio of 2 count as 150 by
    // 100. In a view of 375 by 600 it then sits at x = (375 - 150) / 2 = 112 and y = 300 - 64 - 50
    // = 186.
    const QPixmap image = NoDataView->image();
    const QSize picture = image.size() / qMax(1.0, image.devicePixelRatio());
    NoDataView->setGeometry((W - picture.width()) / 2, V / 2 - 64 - picture.height() / 2, picture.width(),
                            picture.height());
}

bool IntTicketViewController::isShowingNoData() const
{
    // isHidden() tells the picture's own state, so the answer does not depend on the page being on
    // screen. Before viewDidLoad the pointer is null and the answer is false.
    return NoDataView && !NoDataView->isHidden();
}

void IntTicketViewController::headerLoadData()
{
    // Emptied at once; what the earlier requests bring back is set aside.
    m_list.refresh();
    // An empty list here means "not loaded yet", so the picture is put away until the reply
    // decides. The reload drops rows whose section numbers no longer match a record.
    NoDataView->hide();
    mainTableView->reloadData();
    httpRequestData();
}

void IntTicketViewController::loadMoreData()
{
    httpRequestData();
}

void IntTicketViewController::httpRequestData()
{
    // Taken when the request is sent and captured by value: read inside the handler instead, it
    // would match the list even after a refresh, and an old page would be accepted.
    const int generation = m_list.generation();
    net::ReplyHandler done = [this, generation](const net::Reply &reply) { takeReply(generation, reply); };
    // Only the first page shows the overlay; the pull controls show the others.
    if (std::exchange(m_firstLoad, false))
        done = ui::whileLoading(std::move(done));
    // The page number comes from the list, so the same call serves the first load, a refresh and
    // load-more.
    intl::applicationList(m_list.nextPage(), platform::Clock::now(), this, std::move(done));
}

void IntTicketViewController::takeReply(int generation, const net::Reply &reply)
{
    const auto read = intl::readApplicationPage(reply);
    // A failed read is passed on as no page at all; its message stays in read for the alert below.
    switch (m_list.take(generation, read.succeeded() ? std::optional(read.data) : std::nullopt)) {
    // The controls are left alone here, because they now belong to the request sent since the
    // refresh.
    case intl::ApplicationList::Taken::Stale:
        return;
    case intl::ApplicationList::Taken::Failed:
        // What is shown stays, and the next load-more asks the same page.
        endRefresh();
        // A failed first page shows the picture behind the alert; a failed later page leaves the
        // loaded cards without it.
        NoDataView->setVisible(m_list.applications().isEmpty());
        platform::Alert::show(read.message, QString(), {});
        return;
    case intl::ApplicationList::Taken::Page:
    case intl::ApplicationList::Taken::Complete:
        break;
    }
    mainTableView->reloadData();
    endRefresh();
    // Set after each accepted page, true or false, so that an end reached before a refresh does
    // not outlast it.
    mainTableView->loadMoreFooter()->setNoMoreData(m_list.noDate());
    NoDataView->setVisible(m_list.applications().isEmpty());
}

// Ends both controls, since a reply does not tell which of them, if either, started its request.
void IntTicketViewController::endRefresh()
{
    mainTableView->refreshControl()->endRefreshing();
    mainTableView->loadMoreFooter()->endLoadingMore();
}

int IntTicketViewController::numberOfSections(platform::TableView *)
{
    return int(m_list.applications().size());
}

platform::TableViewCell *IntTicketViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                        const platform::IndexPath &indexPath)
{
    // The test below must pick the class: the two-line card takes its return line from the second
    // line view, which a one-way application does not promise.
    const Sys_InternationalApply &apply = m_list.applications().at(indexPath.section);
    // A card is drawn once from its record, so each row gets its own.
    if (intl::isReturn(apply))
        return new InternationalTowTickOrderCell(QStringLiteral("InternationalTowTickOrderCell"), apply);
    return new InternationalTickOrderCell(QStringLiteral("InternationalTickOrderCell"), apply);
}

qreal IntTicketViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    // Worked out from the same applicationCard() that the cell is drawn from, so row and card
    // agree in height.
    return intl::applicationCard(m_list.applications().at(indexPath.section)).height;
}

void IntTicketViewController::didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // at() needs a valid index, so the section is checked against the list as it stands at the
    // moment of the tap.
    if (indexPath.section >= m_list.applications().size())
        return;
    auto *detail = new IntTickOrderDetailViewController;
    detail->IntTickOrderNumStr = m_list.applications().at(indexPath.section).IA_GUIDID;
    navigationController()->pushViewController(detail, true);
}
