/*
 * Runs the train list page: it builds the day bar, table and sort bar, and reloads the list
 * whenever the day, order or filter changes. Each change goes first to the query object, then to
 * the visible button, and last into a request built from the query's current mode and
 * dictionaries. Replies are numbered so that only the latest fills trainModelArr, from which the
 * table reads its sections. The filter panel and the calendar report back through callbacks that
 * follow the same path. Selecting a row leads to the order page, and its train button to the
 * stops.
 */
#include "TrainListViewController.h"

#include "TrainListCell.h"
#include "fillInTrain_OrderViewController.h"
#include "train_numViewController.h"

#include "pickers/PickerLaunch.h"
#include "platform/Accessibility.h"
#include "platform/Alert.h"
#include "platform/Animations.h"
#include "platform/Clock.h"
#include "platform/ColorView.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/FlightDate.h"
#include "ui/LoadingScope.h"
#include "ui/UIColorHex.h"

#include <QEvent>

using ui::FlightDate;

namespace {

// The name doubles as the accessible name, so a button that only carries an icon can still be
// announced.
ui::Button *barButton(QWidget *parent, const QString &name, const QString &title = {})
{
    auto *button = new ui::Button(parent);
    button->setObjectName(name);
    button->setAccessibleName(name);
    if (!title.isEmpty()) {
        button->setTitle(title);
        button->setTitleColor(Qt::white);
    }
    return button;
}

} // namespace

TrainListViewController::TrainListViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void TrainListViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    // Must come before showDay and the first request, which both read the query. Only the first
    // eleven characters of the date title are parsed; what follows them is ignored.
    query.start(m_parameterDict, FlightDate::parse(m_fDate.left(11)));
    setTitle(QStringLiteral("2/6 %1至%2")
                 .arg(m_parameterDict.value("SCITY").toString(), m_parameterDict.value("ECITY").toString()));
    QWidget *root = view();
    auto *background = new platform::ImageView(root);
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));

    m_header = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#079ceb")), root);
    m_header->setObjectName(QStringLiteral("dayBar"));
    m_previous = barButton(m_header, QStringLiteral("前一天"), QStringLiteral("前一天"));
    m_next = barButton(m_header, QStringLiteral("后一天"), QStringLiteral("后一天"));
    m_dateButton = barButton(m_header, QStringLiteral("出发日期"));
    platform::Accessibility::setValueCaption(m_dateButton, QStringLiteral("出发日期"));
    m_dateButton->setTitleColor(QColor(0x6d, 0x6d, 0x6d));
    m_dateButton->setImage(platform::Images::named(QStringLiteral("ico_calendar_min")));
    m_dateButton->setStyleSheet(QStringLiteral("QPushButton{background:white;border-radius:5px;}"));
    connect(m_previous, &QPushButton::clicked, this, [this] { previousDay(); });
    connect(m_next, &QPushButton::clicked, this, [this] { nextDay(); });
    connect(m_dateButton, &QPushButton::clicked, this, [this] { openCalendar(); });

    m_table = new platform::TableView(platform::TableView::Style::Grouped, root);
    m_table->setObjectName(QStringLiteral("trainList"));
    m_table->setBackgroundColor(Qt::transparent);
    // The table gets its counts, rows and heights from this object, so both links are set before
    // the first reload.
    m_table->setDataSource(this);
    m_table->setDelegate(this);

    m_noData = new platform::ImageView(root);
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAccessibleName(QStringLiteral("无数据"));
    m_noData->setImageNamed(QStringLiteral("无数据页面"));
    // Stays hidden until a reply turns out to hold no trains.
    m_noData->hide();

    m_footer = new QWidget(root);
    m_footer->setObjectName(QStringLiteral("sortBar"));
    m_footer->setStyleSheet(QStringLiteral("#sortBar{background:rgb(235,235,235);border-top:1px solid #c7c7c7;}"));
    m_filter = barButton(m_footer, QStringLiteral("筛选"));
    m_filter->setImage(platform::Images::named(QStringLiteral("ico_data_screen")));
    connect(m_filter, &QPushButton::clicked, this, [this] { openFilter(); });
    m_timeSort = barButton(m_footer, QStringLiteral("时间排序"));
    m_timeSort->setImage(platform::Images::named(QStringLiteral("ico_date_soft_up")));
    m_priceSort = barButton(m_footer, QStringLiteral("价格排序"));
    m_priceSort->setImage(platform::Images::named(QStringLiteral("ico_price_soft")));
    // The press first changes the query's sort codes and returns the matching icon, then the price
    // button goes back to its neutral icon, as one order applies at a time. The request comes last
    // because it reads the new codes.
    connect(m_timeSort, &QPushButton::clicked, this, [this] {
        m_timeSort->setImage(platform::Images::named(query.pressTimeSort()));
        m_priceSort->setImage(platform::Images::named(QStringLiteral("ico_price_soft")));
        httpRequestTrainData();
    });
    connect(m_priceSort, &QPushButton::clicked, this, [this] {
        m_priceSort->setImage(platform::Images::named(query.pressPriceSort()));
        m_timeSort->setImage(platform::Images::named(QStringLiteral("ico_date_soft")));
        httpRequestTrainData();
    });

    showDay();
    // The controller is not a widget and gets no resize events of its own, so it watches its view
    // for them. The direct layout call below covers the size the view has already, with a height
    // of at least 1.
    root->installEventFilter(this);
    layout(platform::Screen::width(), qMax(1, root->height()));
    httpRequestTrainData();
}

// The event is only observed: the base class decides the result, so the view still handles its own
// resize.
bool TrainListViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout(platform::Screen::width(), view()->height());
    return NoNavViewController::eventFilter(watched, event);
}

// Horizontal sizes are scaled from a width of 375 and the header from a screen height of 667. At
// exactly 375 the previous button spans 15 to 85, the date button starts at 103 and is 176 wide,
// and the next button starts at 297.
void TrainListViewController::layout(int W, int V)
{
    const auto x = [W](qreal n) { return qRound(n * W / 375); };
    const int headerHeight = qRound(44.0 * platform::Screen::height() / 667);
    // The background has no member of its own and is found by its object name among the view's
    // direct children, so the name must match the one given in viewDidLoad.
    if (auto *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
        background->setGeometry(0, 0, W, V);
    m_header->setGeometry(0, 0, W, headerHeight);
    const int buttonHeight = headerHeight - 10;
    m_previous->setGeometry(x(15), 5, x(70), buttonHeight);
    m_dateButton->setGeometry(x(15) + x(70) + x(18), 5, x(176), buttonHeight);
    // QRect::right() is one less than left plus width, hence the added 1 before the gap.
    m_next->setGeometry(m_dateButton->geometry().right() + 1 + x(18), 5, x(70), buttonHeight);
    m_footer->setGeometry(0, V - 49, W, 49);
    m_filter->setGeometry(0, 0, W / 3, 49);
    m_timeSort->setGeometry(W / 3, 0, W / 3, 49);
    // The last button takes what integer division leaves over: a width of 400 gives 133, 133 and
    // 134.
    m_priceSort->setGeometry(2 * W / 3, 0, W - 2 * W / 3, 49);
    // Fills the space between header and sort bar. With V = 600 and a header of 44 it starts at 49
    // and is 502 high, ending at 551 where the bar begins. On a very low view the height stops at
    // 0.
    m_table->setGeometry(x(5), headerHeight + 5, W - 2 * x(5), qMax(0, V - 49 - headerHeight - 5));
    m_noData->setGeometry(W / 4, (V - V / 2) / 2, W / 2, V / 2);
}

// The query sends no signal when its day changes, so each successful day move has to call this
// itself.
void TrainListViewController::showDay()
{
    m_dateButton->setTitle(query.dayTitle());
}

// The old trains go at once, so none of them can be selected while the new query runs. Clearing
// and reloading belong together because the table takes its section count from trainModelArr. The
// new number is drawn before sending, which makes replies still under way outdated.
void TrainListViewController::httpRequestTrainData()
{
    trainModelArr.clear();
    m_table->reloadData();
    const int sent = query.begin();
    train::listTrains(query.mode(), query.params(), this, ui::whileLoading([this, sent](const net::Reply &reply) {
                          // A slower reply of an earlier day or order never overwrites a later one.
                          if (!query.isLatest(sent))
                              return;
                          const auto list = train::readTrainList(reply);
                          // Reached only by the latest reply, so an outdated one cannot replace
                          // the saved code either.
                          train::TrainListQuery::keepCode(list.data.strCode);
                          showTrains(list.data.trains);
                      }));
}

// The list is replaced before the reload that reads it. An empty list brings up the no-data
// picture above its sibling views, and a list with trains hides it again.
void TrainListViewController::showTrains(const QList<TrainListModel> &trains)
{
    trainModelArr = trains;
    m_table->reloadData();
    m_noData->setVisible(trainModelArr.isEmpty());
    if (m_noData->isVisible())
        m_noData->raise();
}

AP_MZSiftTableView *TrainListViewController::footerView()
{
    // The weak pointer turns null if the panel is destroyed, and the next call then builds a new
    // one.
    if (m_footerView)
        return m_footerView;
    // The panel reads its mode from this preference as it is made.
    auto &preferences = platform::Preferences::standard();
    preferences.setString(QStringLiteral("self.footerView"), QStringLiteral("1"));
    preferences.synchronize();
    m_footerView = new AP_MZSiftTableView(view());
    // Put back right after the construction, so "1" holds only while this panel is being made.
    preferences.setString(QStringLiteral("self.footerView"), QStringLiteral("0"));
    preferences.synchronize();
    // The panel holds this callback, so the controller is captured weakly and a late confirmation
    // does nothing. The last argument is ignored, as the mode depends on the chosen texts alone.
    m_footerView->selectFinish = [self = QPointer(this)](QStringList &starts, QStringList &ends, QStringList &types,
                                                         int) {
        if (!self)
            return;
        self->query.confirmFilter(starts, ends, types);
        self->m_filter->setImage(platform::Images::named(
            self->query.isFiltered() ? QStringLiteral("ico_data_screen_active") : QStringLiteral("ico_data_screen")));
        // The lists are references, so this empties the caller's own. It has to follow
        // confirmFilter, which reads them.
        starts.clear();
        ends.clear();
        self->httpRequestTrainData();
    };
    m_footerView->hide();
    return m_footerView;
}

void TrainListViewController::openFilter()
{
    // These texts are also the keys that rangeCodes and typeCodes look up. A time range reworded
    // only here would be dropped from the query, and a type would be sent as its raw text.
    static const QStringList ranges{QStringLiteral("不限"), QStringLiteral("00:00-06:00"),
                                    QStringLiteral("06:00-12:00"), QStringLiteral("12:00-18:00"),
                                    QStringLiteral("18:00-24:00")};
    static const QStringList types{QStringLiteral("不限"),   QStringLiteral("GC-高铁/城际"), QStringLiteral("D-动车"),
                                   QStringLiteral("Z-直达"), QStringLiteral("T-特快"),       QStringLiteral("K-快速"),
                                   QStringLiteral("其他")};
    AP_MZSiftTableView *panel = footerView();
    // What was ticked but not confirmed at the last opening is dropped.
    panel->selectDateDataSource = panel->selectDate;
    panel->selectPlaceDataSource = panel->selectPlaceData;
    panel->selectCompanyDataSource = panel->selectCompanyData;
    panel->cancel = panel->resume = panel->select = 0;
    panel->intr = 1;
    panel->presentView();
    panel->setTableViewType(0);
    panel->paintColumnButtons(0);
    panel->isInteder = 1;
    panel->datebtnone->setText(QStringLiteral("开始时段"));
    panel->datebtntwo->setText(QStringLiteral("结束时段"));
    panel->datebtnthree->setText(QStringLiteral("车次类型"));
    panel->dateDataSource = ranges;
    panel->placeDataSource = ranges;
    panel->companyDataSource = types;
    // Reloaded only after the three column sources are replaced, so the panel lists train choices.
    panel->tableView->reloadData();
    const int W = platform::Screen::width(), H = platform::Screen::height();
    // Slides in for 300 ms to the half-height place: on a screen 667 high that is y = 269 with a
    // height of 333.
    platform::Animations::animate(true, panel, "geometry", QRect(0, H / 2 - 64, W, H / 2), {}, 300);
    panel->show();
    panel->raise();
}

// Does nothing before the first use of the filter, and does not create the panel. The target
// starts at the view's bottom edge, and the panel is hidden only when the animation ends, so the
// slide stays visible.
void TrainListViewController::slideFilterAway()
{
    if (!m_footerView)
        return;
    const int W = platform::Screen::width(), V = view()->height();
    platform::Animations::animate(
        true, m_footerView, "geometry", QRect(0, V, W, V / 5), [panel = m_footerView] { panel->hideOffThePage(); },
        300);
}

void TrainListViewController::previousDay()
{
    slideFilterAway();
    // Today is read at each press, so a page left open past midnight follows the new date. On
    // refusal the day and the list on screen stay as they are and no request is sent.
    if (const auto refused = query.previousDay(platform::Clock::today())) {
        platform::Alert::show(QStringLiteral("温馨提示"), *refused, {QStringLiteral("确定")});
        return;
    }
    showDay();
    httpRequestTrainData();
}

// There is no refusal here, so each press moves the day and sends a request.
void TrainListViewController::nextDay()
{
    slideFilterAway();
    query.nextDay();
    showDay();
    httpRequestTrainData();
}

void TrainListViewController::openCalendar()
{
    slideFilterAway();
    // The calendar opens on the query's current day. A choice made there passes through
    // takeCalendarDay, which applies no check against today, and is ignored if this controller is
    // gone by then.
    pickers::openCalendar(this, m_calendar, QStringLiteral("请选择出行日期"), 60, FlightDate::shortText(query.day()),
                          true, [self = QPointer(this)](const CalendarDayModel &day) {
                              if (!self)
                                  return;
                              self->query.takeCalendarDay(day.date());
                              self->showDay();
                              self->httpRequestTrainData();
                          });
}

// Each train is a section with a single row, so the section is the index into trainModelArr.
platform::TableViewCell *TrainListViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                        const platform::IndexPath &indexPath)
{
    // The cast relies on TrainListCell alone using this identifier.
    auto *cell = static_cast<TrainListCell *>(table->dequeueReusableCellWithIdentifier(TrainListCell::Identifier));
    if (!cell)
        cell = new TrainListCell;
    const TrainListModel &train = trainModelArr.at(indexPath.section);
    cell->show(train::rowTexts(train), train.number);
    // Set on each pass, for new and reused rows alike; the weak pointer makes a press harmless
    // after the controller has gone.
    cell->trainWayStation = [self = QPointer(this)](const QString &number) {
        if (self)
            self->openStops(number);
    };
    return cell;
}

qreal TrainListViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    return (section == 0 ? 0.5 : 2.5) * platform::Screen::height() / 667;
}

qreal TrainListViewController::heightForFooterInSection(platform::TableView *, int)
{
    return 2.5 * platform::Screen::height() / 667;
}

void TrainListViewController::didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath)
{
    // Comes before the checks so that the row does not stay selected when one of them returns
    // early.
    table->deselectRowAtIndexPath(indexPath, true);
    // A new request empties the list, so the index is checked before any record is read.
    if (indexPath.section < 0 || indexPath.section >= trainModelArr.size())
        return;
    // A sold-out train ends at the alert, and no order page is made for it.
    if (trainModelArr.at(indexPath.section).isSoldOut()) {
        platform::Alert::show(train::kSoldOutAlert, QString(), {QStringLiteral("确定")});
        return;
    }
    auto *fill = new fillInTrain_OrderViewController;
    // The number is handed over before the push, so the order page has it when it appears.
    fill->setTrain_fillStr(trainModelArr.at(indexPath.section).number);
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(fill, true);
}

// Called from the row's train button and not from row selection, so the stops of a sold-out train
// can be opened too.
void TrainListViewController::openStops(const QString &number)
{
    train_numViewController::open(this, number);
}
