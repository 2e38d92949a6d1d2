/*
 * Shows how an application ended and, unless it failed, loads its summary back by its identifier.
 * viewDidLoad() builds a table whose header carries the outcome and whose footer is the button to
 * the application list, then starts the request. The reply fills two lists, one for the
 * application and one for the passengers' names, and the table draws its rows from them with this
 * object as data source and delegate. The type and the order have to be set before the view loads,
 * as both are read there.
 */
#include "SuccessfulApplication.h"

#include "IntTickOrderDetailViewController.h"
#include "IntTicketViewController.h"
#include "IntlReaders.h"
#include "IntlRequests.h"
#include "SuccessfulApplicationCell.h"

#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/OrderCompletionHeaderView.h"

#include <QEvent>
#include <QLabel>

SuccessfulApplication::SuccessfulApplication(QObject *parent)
    : NoNavViewController(parent)
{
}

void SuccessfulApplication::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    auto *background = new platform::ImageView(view());
    // layout() looks the image up by this name, as no member keeps it.
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));
    backImage = new platform::ImageView(view());
    backImage->setImageNamed(QStringLiteral("noinformation"));
    backImage->setAccessibleName(QStringLiteral("暂无信息"));
    backImage->hide();

    mainTableView = new platform::TableView(platform::TableView::Style::Grouped, view());
    mainTableView->setBackgroundColor(QColor(235, 235, 235));
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);
    tableHeaderView = new OrderCompletionHeaderView;
    tableHeaderView->resize(platform::Screen::width(), 100);
    mainTableView->setTableHeaderView(tableHeaderView);
    m_listButton = new ui::Button;
    m_listButton->setTitle(QStringLiteral("订单列表"));
    m_listButton->setTitleColor(Qt::white);
    m_listButton->setAttribute(Qt::WA_StyledBackground);
    m_listButton->setStyleSheet(QStringLiteral("background:#079ceb;border:none;font-size:16px;"));
    m_listButton->setFixedHeight(44);
    connect(m_listButton, &QPushButton::clicked, this, [this] { btnClick(); });
    mainTableView->setTableFooterView(m_listButton);

    // Only "0" counts as failure; any other type, an unset one included, gives the success texts
    // and the request.
    const bool failed = type == QStringLiteral("0");
    const QString outcome = failed ? QStringLiteral("申请失败") : QStringLiteral("申请成功");
    setTitle(outcome);
    tableHeaderView->headerTitle->setText(outcome);
    tableHeaderView->hotelConfirm->setText(failed ? QStringLiteral("申请失败，请稍后再试!")
                                                  : QStringLiteral("申请已提交，请耐心等待申请结果！谢谢"));

    navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("返回首页"), [this] { leftpop(); }, this));
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("继续申请"), [this] { rightpushViewController(); }, this));

    // The view's resizes reach this controller only through the filter. layout() is called once
    // here as well, for the size the view already has.
    view()->installEventFilter(this);
    layout();
    // A failure page sends no request, so its table has no rows and shows just the header and the
    // button.
    if (!failed)
        httpRequest();
}

bool SuccessfulApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout();
    return NoNavViewController::eventFilter(watched, event);
}

void SuccessfulApplication::layout()
{
    const int W = view()->width();
    const int H = view()->height();
    const int SW = platform::Screen::width();
    const int SH = platform::Screen::height();
    if (auto *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
        background->setGeometry(0, 0, W, H);
    // Multiplying before dividing keeps the integer arithmetic exact up to the last fraction: 414
    // * 170 / 375 gives 187, while 170 / 375 on its own would be 0.
    const int side = SW * 170 / 375;
    backImage->setGeometry((W - side) / 2, (H - side) / 2 - 64, side, SH * 170 / 667);
    mainTableView->setGeometry(0, 0, W, H);
}

void SuccessfulApplication::httpRequest()
{
    intl::applicationDetail(order.isNull() ? QString("") : order, this,
                            ui::whileLoading([this](const net::Reply &reply) {
                                const auto read = intl::readSubmittedDetail(reply);
                                // Trouble puts up the placeholder and then falls through to the
                                // alert. Refused shows the alert alone and leaves the table
                                // standing without a summary. Only Loaded goes on to fill the
                                // lists.
                                switch (read.outcome) {
                                case intl::SubmittedLoad::Trouble:
                                    noData();
                                    [[fallthrough]];
                                case intl::SubmittedLoad::Refused:
                                    platform::Alert::show(read.message, QString(), {});
                                    return;
                                case intl::SubmittedLoad::Loaded:
                                    break;
                                }
                                // Both lists are emptied first, so they hold this reply alone. The
                                // application may be absent, and then the table has no row even if
                                // passengers came; otherwise it has exactly one.
                                m_passArr.clear();
                                m_applyArr.clear();
                                for (const Sys_International_Passengers &traveller : read.data.passengers)
                                    m_passArr << traveller.IP_PENAME;
                                if (read.data.apply)
                                    m_applyArr << *read.data.apply;
                                mainTableView->reloadData();
                            }));
}

void SuccessfulApplication::noData()
{
    backImage->show();
    mainTableView->hide();
}

platform::TableViewCell *SuccessfulApplication::cellForRowAtIndexPath(platform::TableView *table,
                                                                      const platform::IndexPath &indexPath)
{
    const QString identifier = QStringLiteral("SuccessfulApplicationCell");
    // An earlier cell is used again when the table has one, so everything that varies is set below
    // on each call. The row indexes m_applyArr, whose size is the row count given to the table.
    auto *cell = qobject_cast<SuccessfulApplicationCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new SuccessfulApplicationCell(identifier);
    cell->userArr->setText(m_passArr.join(QLatin1Char(',')));
    cell->setApplyModel(m_applyArr.at(indexPath.row));
    cell->setAccessibleName(QStringLiteral("申请单摘要"));
    return cell;
}

qreal SuccessfulApplication::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    // Measured from the same application the cell is given, so the height fits the rows the cell
    // lays out.
    return SuccessfulApplicationCell::heightFor(m_applyArr.at(indexPath.row));
}

void SuccessfulApplication::didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    auto *detail = new IntTickOrderDetailViewController;
    // The detail is opened by the page's own identifier and not by the row, since the page shows a
    // single application.
    detail->IntTickOrderNumStr = order;
    navigationController()->pushViewController(detail, true);
}

void SuccessfulApplication::leftpop()
{
    navigationController()->popToRootViewControllerAnimated(true);
}

void SuccessfulApplication::rightpushViewController()
{
    // Goes back one page, which is the form when SubmitApplication pushed this one.
    navigationController()->popViewControllerAnimated(true);
}

void SuccessfulApplication::btnClick()
{
    platform::NavigationController *navigation = navigationController();
    // A list already on the stack is returned to, so going back and forth does not pile up lists:
    // from list, form and outcome the tap leads back to that first list. The function returns
    // straight after the pop, so the loop never goes on over a changed stack.
    for (platform::ViewController *page : navigation->viewControllers())
        if (auto *list = qobject_cast<IntTicketViewController *>(page)) {
            navigation->popToViewController(list, true);
            return;
        }
    // Opened from the form, no list lies below: open one.
    navigation->pushViewController(new IntTicketViewController, true);
}
