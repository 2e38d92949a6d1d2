#include "FlightListPage.h"

#include "AP_CompanyDataModel.h"
#include "AP_MZSiftTableView.h"
#include "AP_SearchTableViewCell.h"
#include "AirlineTable.h"
#include "FlightStopModel.h"
#include "FlightTexts.h"
#include "Flight_StopView.h"

#include "pickers/CalendarDayModel.h"
#include "pickers/CalendarHomeViewController.h"
#include "platform/Alert.h"
#include "platform/Animations.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"
#include "ui/UIColorHex.h"

#include <QEvent>
#include <QLabel>

using flight::AirlineTable;
using flight::FlightDate;

FlightListPage::FlightListPage(QObject *parent)
    : NoNavViewController(parent)
{
}

FlightListPage::~FlightListPage()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

std::shared_ptr<QJsonObject> FlightListPage::Where()
{
    if (!m_where) {
        m_where = std::make_shared<QJsonObject>(QJsonObject{{"CODE", searchCode()},
                                                            {"NO", initialWhereLeg()},
                                                            {"DateType", ""},
                                                            {"SDate", ""},
                                                            {"CA", ""},
                                                            {"SEAT", ""},
                                                            {"ASC", ""}});
        const QString day = shownDate();
        if (!day.isEmpty())
            m_where->insert("DAY", day);
    }
    return m_where;
}

QString FlightListPage::shownDate() const
{
    return selectionDate ? selectionDate->text() : QString();
}

void FlightListPage::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    number1 = QStringList{QStringLiteral("不限"), QStringLiteral("上午(06-12点)"), QStringLiteral("下午(12-18点)"),
                          QStringLiteral("下午(18-24点)")};
    number2 = AirlineTable::cabinNames();
    b = 3;
    c = 1;
    QWidget *root = view();
    auto *background = new platform::ImageView(root);
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));
    buildDateBar();
    buildTable();
    buildFooter();
    backImage = new platform::ImageView(root);
    backImage->setImageNamed(QStringLiteral("noinformation"));
    backImage->setObjectName(QStringLiteral("backImage"));
    backImage->hide();
    root->installEventFilter(this);
    layout(platform::Screen::width(), platform::Screen::height());
}

bool FlightListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout(platform::Screen::width(), platform::Screen::height());
    return NoNavViewController::eventFilter(watched, event);
}

void FlightListPage::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    if (m_footerView)
        m_footerView->dateDataSource = number1;
}

void FlightListPage::viewDidDisappear(bool animated)
{
    NoNavViewController::viewDidDisappear(animated);
    if (m_footerView) {
        const int W = platform::Screen::width(), H = platform::Screen::height();
        platform::Animations::animate(true, m_footerView, "geometry", QRect(0, H - 64, W, H / 2), {}, 500);
    }
}

// --- Views ---

void FlightListPage::buildDateBar()
{
    QWidget *root = view();
    dateBar = new QWidget(root);
    dateBar->setObjectName(QStringLiteral("dateBar"));
    dateBar->setAutoFillBackground(true);
    QPalette palette = dateBar->palette();
    palette.setColor(QPalette::Window, ui::colorWithHexString(QStringLiteral("#079ceb")));
    dateBar->setPalette(palette);

    const auto makeButton = [this](int tag, const QString &title, const QString &image) {
        auto *button = new ui::Button(dateBar);
        button->setTitle(title);
        button->setTitleColor(Qt::white);
        button->setImage(platform::Images::named(image));
        button->setProperty("tag", tag);
        connect(button, &QPushButton::clicked, this, [this, tag] { dataDayAndbackDay(tag); });
        return button;
    };
    previousDay = makeButton(6101, QStringLiteral("前一天"), QStringLiteral("ico_left_white_max"));
    nextDay = makeButton(6103, QStringLiteral("后一天"), QStringLiteral("ico_right_white_max"));
    headerTitle = new ui::Button(dateBar);
    headerTitle->setProperty("tag", 6102);
    headerTitle->setObjectName(QStringLiteral("headerTitle"));
    headerTitle->setImage(platform::Images::named(QStringLiteral("ico_calendar_min")));
    headerTitle->setTitleColor(ui::colorWithHexString(QStringLiteral("#6d6d6d")));
    headerTitle->setStyleSheet(QStringLiteral("background:white;border-radius:5px;"));
    connect(headerTitle, &QPushButton::clicked, this, [this] { dataDayAndbackDay(6102); });
    selectionDate = new QLabel(headerTitle);
    // Holds the shown date without showing it.
    selectionDate->setStyleSheet(QStringLiteral("color:transparent;background:transparent;"));
}

void FlightListPage::buildTable()
{
    SearchTableView = new platform::TableView(platform::TableView::Style::Grouped, view());
    SearchTableView->setObjectName(QStringLiteral("SearchTableView"));
    SearchTableView->setBackgroundColor(Qt::transparent);
    SearchTableView->setDataSource(this);
    SearchTableView->setDelegate(this);
    SearchTableView->setRowHeight(FlightListRows::rowHeight(platform::Screen::height()));
    SearchTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
}

void FlightListPage::buildFooter()
{
    footerBar = new QWidget(view());
    footerBar->setObjectName(QStringLiteral("footerBar"));
    footerBar->setAutoFillBackground(true);
    QPalette palette = footerBar->palette();
    palette.setColor(QPalette::Window, QColor(235, 235, 235));
    footerBar->setPalette(palette);
    const auto makeButton = [this](int tag, const QString &image) {
        auto *button = new ui::Button(footerBar);
        button->setProperty("tag", tag);
        button->setTitleColor(ui::colorWithHexString(QStringLiteral("#079ceb")));
        setButtonImage(button, image);
        connect(button, &QPushButton::clicked, this, [this, tag] { buttonClick(tag); });
        return button;
    };
    const bool preset = airlinesText.has_value() || seatText.has_value();
    oneBtn = makeButton(6201, preset ? QStringLiteral("ico_data_screen_active") : QStringLiteral("ico_data_screen"));
    twoBtn = makeButton(6202, QStringLiteral("ico_date_soft_up"));
    threeBtn = makeButton(6203, QStringLiteral("ico_price_soft"));
    oneBtn->setObjectName(QStringLiteral("oneBtn"));
    twoBtn->setObjectName(QStringLiteral("twoBtn"));
    threeBtn->setObjectName(QStringLiteral("threeBtn"));
}

int FlightListPage::tableTop() const
{
    return dateBar ? dateBar->geometry().bottom() + 1 : 0;
}

void FlightListPage::layout(int Wi, int Hi)
{
    if (!dateBar)
        return;
    const qreal W = Wi, H = Hi;
    const int V = view()->height() > 0 ? view()->height() : Hi - 64;
    if (QWidget *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
        background->setGeometry(0, 0, view()->width(), V);
    const int barHeight = qRound((H - 64) * 44 / 603);
    dateBar->setGeometry(0, 0, Wi, barHeight);
    previousDay->setGeometry(qRound(W * 15 / 375), qRound(H * 5.5 / 667), qRound(W * 70 / 375),
                             qRound((H - 64) * 33 / 603));
    const int dateHeight = qRound(H * 33 / 667);
    headerTitle->setGeometry(previousDay->geometry().right() + 1 + qRound(W * 18 / 375), (barHeight - dateHeight) / 2,
                             qRound(W * 176 / 375), dateHeight);
    selectionDate->setGeometry(qRound(W * 34 / 375), 0, qRound(W * 110 / 375), dateHeight);
    nextDay->setGeometry(headerTitle->geometry().right() + 1 + qRound(W * 18 / 375), headerTitle->y(),
                         previousDay->width(), dateHeight);
    layoutBelowDateBar(Wi, Hi, V);
    const int top = tableTop();
    SearchTableView->setGeometry(qRound(W * 5 / 375), top, qRound(W - 2 * W * 5 / 375), qMax(0, V - 49 - top - 10));
    footerBar->setGeometry(0, V - 49, Wi, 49);
    oneBtn->setGeometry(0, 0, Wi / 3, 49);
    twoBtn->setGeometry(Wi / 3, 0, Wi / 3, 49);
    threeBtn->setGeometry(2 * Wi / 3, 0, Wi - 2 * Wi / 3, 49);
    backImage->setGeometry((view()->width() - 200) / 2, qMax(0, (V - 200) / 2 - 64), 200, 200);
    dateBar->raise();
    footerBar->raise();
    if (m_footerView)
        m_footerView->raise();
}

QString FlightListPage::imageNameOf(const ui::Button *button)
{
    return button ? button->property("imageName").toString() : QString();
}

void FlightListPage::setButtonImage(ui::Button *button, const QString &name)
{
    button->setProperty("imageName", name);
    button->setImage(platform::Images::named(name));
}

void FlightListPage::setShownDate(const QString &text)
{
    selectionDate->setText(text);
    headerTitle->setTitle(QStringLiteral("%1 %2").arg(FlightDate::monthDay(text), FlightDate::weekday(text)));
}

void FlightListPage::setDay(const QString &text)
{
    dict.params->insert("DAY", text);
    if (m_where && m_where != dict.params)
        m_where->insert("DAY", text);
}

void FlightListPage::showTable(bool show)
{
    SearchTableView->setVisible(show);
    backImage->setVisible(!show);
}

void FlightListPage::setSortEnabled(bool enabled)
{
    twoBtn->setEnabled(enabled);
    threeBtn->setEnabled(enabled);
}

void FlightListPage::setRowSelection(bool on)
{
    SearchTableView->setAllowsSelection(on);
}

void FlightListPage::clearRows()
{
    m_rows.clear();
    SearchTableView->reloadData();
}

void FlightListPage::applyRows(QList<AP_SearchControllerModel> rows)
{
    m_rows.replace(std::move(rows));
    SearchTableView->reloadData();
}

void FlightListPage::examination(const QString &text)
{
    QPointer<FlightListPage> self(this);
    platform::Alert::show(text, QString(), {QStringLiteral("确定")}, [self](int) {
        if (self && self->navigationController())
            self->navigationController()->popViewControllerAnimated(true);
    });
}

void FlightListPage::examination(const QString &title, const QString &message)
{
    platform::Alert::show(title, message, {QStringLiteral("确定")});
}

// --- Requests ---

void FlightListPage::sendList(bool within15s, std::function<void(const net::Reply &)> done)
{
    const quint64 generation = ++m_generation;
    auto handler = [this, generation, done = std::move(done)](const net::Reply &reply) {
        if (generation != m_generation)
            return; // a later request of the list answers for it
        done(reply);
    };
    if (within15s)
        flight::listFlightsWithin15s(dict.list, *dict.params, this, std::move(handler));
    else
        flight::listFlights(dict.list, *dict.params, this, std::move(handler));
}

bool FlightListPage::takeFlights(const net::Reply &reply)
{
    QList<AP_SearchControllerModel> flights = reply.list<AP_SearchControllerModel>(QStringLiteral("Air_Data"));
    if (flights.isEmpty())
        flights = reply.list<AP_SearchControllerModel>(QStringLiteral("Obj_H_Data"));
    if (flights.isEmpty())
        return false;
    applyRows(std::move(flights));
    return true;
}

bool FlightListPage::isGood(const net::Reply &reply)
{
    return reply.isAnswered() && flight::integerValue(reply.fag()) == 1 && hasPayload(reply) && reply.error().isEmpty();
}

bool FlightListPage::hasPayload(const net::Reply &reply)
{
    const QJsonValue ret = reply.ret();
    if (ret.isObject())
        return !ret.toObject().isEmpty();
    if (ret.isArray())
        return !ret.toArray().isEmpty();
    if (ret.isString())
        return !ret.toString().isEmpty();
    return !ret.isNull() && !ret.isUndefined();
}

void FlightListPage::httpNetWorking()
{
    if (selectionOffWhileLoading())
        setRowSelection(false);
    if (isShow != 1)
        LoadAnimation::showLoadAnimation();
    dict.params->insert("NO", leg());
    sendList(false, [this](const net::Reply &reply) {
        const QList<AP_SearchControllerModel> flights = isGood(reply)
            ? reply.list<AP_SearchControllerModel>(QStringLiteral("Obj_H_Data"))
            : QList<AP_SearchControllerModel>();
        LoadAnimation::hideLoadAnimation();
        if (flights.isEmpty()) {
            clearRows();
            showTable(false);
            return;
        }
        applyRows(flights);
        showTable(true);
        setRowSelection(true);
    });
}

// --- Date bar ---

void FlightListPage::dataDayAndbackDay(int tag)
{
    const QString current = dayMoveStart();
    if (tag == 6101) {
        if (FlightDate::isToday(current)) {
            examination(QStringLiteral("无法选择当前日期的前一天数据"), QString());
            return;
        }
        const QString moved = FlightDate::moved(current, -1);
        setShownDate(moved);
        setDay(moved);
        previousDayMoved(moved);
        addremHTTPDay();
    } else if (tag == 6103) {
        const QString moved = FlightDate::moved(current, 1);
        setShownDate(moved);
        setDay(moved);
        addremHTTPDay();
    } else if (tag == 6102) {
        const QString start = FlightDate::calendarStart(current);
        if (openCalendar) {
            openCalendar(start);
            return;
        }
        if (!navigationController())
            return;
        auto *calendar = new CalendarHomeViewController;
        calendar->setCalendartitle(QStringLiteral("请选择出行日期"));
        calendar->setAirPlaneToDay(365, start);
        QPointer<FlightListPage> self(this);
        calendar->setCalendarblock([self](const CalendarDayModel &day) {
            if (self)
                self->calendarPicked(day.toString());
        });
        navigationController()->pushViewController(calendar, true);
    }
}

QString FlightListPage::dayMoveStart() const
{
    return shownDate();
}

void FlightListPage::calendarPicked(const QString &dayText)
{
    LoadAnimation::showLoadAnimation();
    backImage->hide();
    setShownDate(dayText);
    setDay(dayText);
    calendarDayTaken(dayText);
    loadFlights();
}

// --- Footer and filter panel ---

void FlightListPage::buttonClick(int tag)
{
    dict.list = flight::FlightList::ByWhere;
    if (tag == 6202) {
        if (b == 3) {
            Where()->insert("ASC", "4");
            setButtonImage(twoBtn, QStringLiteral("ico_date_soft_down"));
            b = 2;
        } else {
            Where()->insert("ASC", "3");
            setButtonImage(twoBtn, QStringLiteral("ico_date_soft_up"));
            b = 3;
        }
        setButtonImage(threeBtn, QStringLiteral("ico_price_soft"));
        dict.params = Where();
        httpNetWorking();
    } else if (tag == 6203) {
        if (c == 1 || c == 2) {
            Where()->insert("ASC", "1");
            setButtonImage(threeBtn, QStringLiteral("ico_price_soft_up"));
            c = 3;
        } else {
            Where()->insert("ASC", "2");
            setButtonImage(threeBtn, QStringLiteral("ico_price_soft_down"));
            c = 2;
        }
        setButtonImage(twoBtn, QStringLiteral("ico_date_soft"));
        dict.params = Where();
        httpNetWorking();
    } else if (tag == 6201) {
        openFilter();
    }
}

void FlightListPage::makeFooterView()
{
    m_footerView = new AP_MZSiftTableView(view());
    m_footerView->selectFinish = [this](QStringList &dates, QStringList &places, QStringList &companies, int btnNum) {
        selectFinish(dates, places, companies, btnNum);
    };
    m_footerView->hide();
    auto &center = platform::NotificationCenter::defaultCenter();
    center.addObserver(
        this, QStringLiteral("removeAllObjects"), [this](const platform::Notification &) { airlinesText.reset(); },
        m_footerView);
    center.addObserver(
        this, QStringLiteral("dismissView"),
        [this](const platform::Notification &) {
            dict.params->insert("SDate", "");
            setButtonImage(oneBtn, QStringLiteral("ico_data_screen"));
        },
        m_footerView);
}

void FlightListPage::openFilter()
{
    if (!m_footerView)
        makeFooterView();
    AP_MZSiftTableView *panel = m_footerView;
    panel->cancel = panel->resume = panel->select = 0;
    panel->selectDateDataSource = panel->selectDate;
    panel->selectPlaceDataSource = panel->selectPlaceData;
    panel->selectCompanyDataSource = panel->selectCompanyData;
    if (seatText)
        panel->selectPlaceDataSource.append(*seatText);
    if (airlinesText)
        panel->selectCompanyDataSource.append(*airlinesText);
    seatText.reset();
    airlinesText.reset();
    panel->intr = 0;
    panel->dateDataSource = number1;
    panel->presentView();
    panel->setTableViewType(0);
    panel->paintColumnButtons(0);
    Where()->insert("ASC", "3");
    panel->dateDataSource = number1;
    panel->placeDataSource = number2;
    httpcompanyData();
    panel->presentView();
    panel->show();
    panel->raise();
    oneBtn->setSelected(!oneBtn->isSelected());
}

void FlightListPage::httpcompanyData()
{
    flight::listAirlines(searchCode(), leg(), this, [this](const net::Reply &reply) {
        if (!isGood(reply) || !m_footerView)
            return;
        AP_MZSiftTableView *panel = m_footerView;
        if (!panel->companyDataSource.isEmpty()) {
            panel->imageArray.clear();
            panel->companyDataSource.clear();
            companyDataSource.clear();
        }
        const QList<AP_CompanyDataModel> items = reply.list<AP_CompanyDataModel>(QStringLiteral("Air_Data"));
        QStringList names{AirlineTable::AnyAirline};
        QStringList codes;
        for (const AP_CompanyDataModel &item : items) {
            companyDataSource.append(item.a0);
            names.append(item.a0);
            codes.append(item.a2);
        }
        panel->companyDataSource = names;
        panel->imageArray = codes;
        panel->tableView->reloadData();
        const int W = platform::Screen::width(), H = platform::Screen::height();
        platform::Animations::animate(true, panel, "geometry", QRect(0, H / 2 - 64, W, H / 2), {}, 500);
    });
}

void FlightListPage::selectFinish(QStringList &dates, QStringList &places, QStringList &companies, int)
{
    const bool any = !dates.isEmpty() || !places.isEmpty() || !companies.isEmpty();
    setButtonImage(oneBtn, any ? QStringLiteral("ico_data_screen_active") : QStringLiteral("ico_data_screen"));

    QStringList bands;
    for (const QString &date : dates) {
        if (date == QStringLiteral("上午(06-12点)"))
            bands << QStringLiteral("1");
        else if (date == QStringLiteral("下午(12-18点)"))
            bands << QStringLiteral("2");
        else if (date == QStringLiteral("下午(18-24点)"))
            bands << QStringLiteral("3");
        else if (date.isEmpty())
            bands.clear();
    }
    Where()->insert("SDate", bands.join(u','));
    dates.clear();

    QStringList seats;
    for (const QString &place : places) {
        const QString code = AirlineTable::cabinCodeOf(place);
        if (!code.isEmpty())
            seats << code;
        else if (place.isEmpty())
            seats.clear();
    }
    Where()->insert("SEAT", seats.join(u','));
    places.clear();

    QStringList airlines;
    for (QString &company : companies) {
        company = AirlineTable::tableName(company);
        const auto code = AirlineTable::codes().constFind(company);
        if (code != AirlineTable::codes().cend() && !code->isEmpty())
            airlines << *code;
    }
    Where()->insert("CA", airlines.join(u','));

    dict.list = flight::FlightList::ByWhere;
    dict.params = Where();
    httpNetWorking();
}

// --- Stop-overs ---

void FlightListPage::httpRuest_NO(const QString &flightNo, const QString &)
{
    const QString day = net::textOf(dict.params->value("DAY"));
    if (day.isEmpty()) {
        examination(QStringLiteral("出现错误"), QStringLiteral("请稍后重试！"));
        return;
    }
    flight::flightStops(flightNo, day, this, [this](const net::Reply &reply) {
        if (!isGood(reply)) {
            examination(QStringLiteral("经停信息"), QStringLiteral("暂无"));
            return;
        }
        const QString message = reply.record<FlightStopModel>().Message;
        if (!message.isEmpty())
            Flight_StopView::showLines(Flight_StopView::linesOf(message));
        else if (emptyStopsAlert())
            examination(QStringLiteral("经停信息"), QStringLiteral("暂无"));
    });
}

// --- Table ---

int FlightListPage::numberOfSections(platform::TableView *)
{
    return m_rows.count();
}

int FlightListPage::numberOfRowsInSection(platform::TableView *, int section)
{
    return m_rows.record(section) ? 1 : 0;
}

platform::TableViewCell *FlightListPage::cellForRowAtIndexPath(platform::TableView *tableView,
                                                               const platform::IndexPath &indexPath)
{
    auto *cell = qobject_cast<AP_SearchTableViewCell *>(
        tableView->dequeueReusableCellWithIdentifier(AP_SearchTableViewCell::Identifier));
    if (!cell) {
        cell = new AP_SearchTableViewCell;
        cell->searchBlock = [this](const QString &flightNo, const QString &date) { httpRuest_NO(flightNo, date); };
    }
    if (const AP_SearchControllerModel *record = m_rows.record(indexPath.section)) {
        cell->setModel(*record);
        cell->date = record->startDate;
    }
    return cell;
}

qreal FlightListPage::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    return FlightListRows::rowHeight(platform::Screen::height());
}

qreal FlightListPage::heightForHeaderInSection(platform::TableView *, int section)
{
    return FlightListRows::headerHeight(section, platform::Screen::height());
}

qreal FlightListPage::heightForFooterInSection(platform::TableView *, int)
{
    return FlightListRows::footerHeight(platform::Screen::height());
}

void FlightListPage::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    if (!m_rows.record(indexPath.section))
        return;
    rowTapped(indexPath.section,
              qobject_cast<const AP_SearchTableViewCell *>(tableView->cellForRowAtIndexPath(indexPath)));
}
