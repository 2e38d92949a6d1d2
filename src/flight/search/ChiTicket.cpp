#include "ChiTicket.h"

#include "AP_SearchController.h"
#include "AirlineTable.h"
#include "ChiTicketHeaderView.h"
#include "FlightRequests.h"
#include "FlightTexts.h"

#include "pickers/AddressPickerDemo.h"
#include "pickers/BAddressPickerController.h"
#include "pickers/CHTicketCommonlyUsedCityCell.h"
#include "pickers/CalendarDayModel.h"
#include "pickers/CalendarHomeViewController.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"
#include "ui/PopTableView.h"
#include "ui/UIColorHex.h"

#include <QEvent>
#include <QLabel>

using flight::AirlineTable;
using flight::FlightDate;

namespace {

const QString kRoutes = QStringLiteral("leftCityArray");

void showAlert(const QString &title)
{
    platform::Alert::show(title, QString(), {QStringLiteral("确定")});
}

void colourTab(ui::Button *tab, bool selected)
{
    const QColor blue = ui::colorWithHexString(QStringLiteral("#079ceb"));
    tab->setTitleColor(selected ? blue : QColor(Qt::white));
    tab->setStyleSheet(QStringLiteral("background:%1;").arg(selected ? QStringLiteral("#ffffff") : blue.name()));
}

} // namespace

ChiTicket::ChiTicket(QObject *parent)
    : NoNavViewController(parent)
{
}

ChiTicket::~ChiTicket()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

bool ChiTicket::popToFirst(platform::NavigationController *navigation)
{
    if (!navigation)
        return false;
    for (platform::ViewController *page : navigation->viewControllers()) {
        if (qobject_cast<ChiTicket *>(page)) {
            navigation->popToViewController(page, true);
            return true;
        }
    }
    return false;
}

QString ChiTicket::start_string(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("北京") : name;
}

QString ChiTicket::end_string(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("上海") : name;
}

void ChiTicket::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    isPublic = 1;
    parameterDict->insert("SC", "PEK");
    parameterDict->insert("EC", "SHA");
    parameterDict->insert("FG", "1");

    QWidget *root = view();
    auto *background = new platform::ImageView(root);
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));
    planeTicketTableView = new platform::TableView(platform::TableView::Style::Plain, root);
    planeTicketTableView->setObjectName(QStringLiteral("planeTicketTableView"));
    planeTicketTableView->setBackgroundColor(Qt::transparent);
    planeTicketTableView->setRowHeight(platform::Screen::height() * 33.0 / 667);
    planeTicketTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    planeTicketTableView->setShowsVerticalScrollIndicator(false);
    planeTicketTableView->setTableFooterView(new QWidget);
    planeTicketTableView->setDataSource(this);
    planeTicketTableView->setDelegate(this);

    setTitleAndNavgation();
    planeTicketTableView->setTableHeaderView(headerView());
    setHeaderViewButtonClick();

    goDataString = FlightDate::longText(QDate::currentDate());
    start = strStart = m_headerView->frontAddress->currentTitle();
    end = endStart = m_headerView->backAddress->currentTitle();
    m_headerView->startWeek->setText(FlightDate::weekday(goDataString));
    choosePublic(true);

    platform::NotificationCenter::defaultCenter().addObserver(
        this, QStringLiteral("popViewControllerChiTicket"), [this](const platform::Notification &n) {
            const QString from = n.userInfo.value(QStringLiteral("start")).toString();
            const QString to = n.userInfo.value(QStringLiteral("end")).toString();
            m_headerView->frontAddress->setTitle(start_string(from));
            m_headerView->backAddress->setTitle(end_string(to));
            start = from;
            end = to;
        });
    root->installEventFilter(this);
    layout(platform::Screen::width(), platform::Screen::height());
}

bool ChiTicket::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout(platform::Screen::width(), platform::Screen::height());
    return NoNavViewController::eventFilter(watched, event);
}

void ChiTicket::layout(int Wi, int Hi)
{
    if (!planeTicketTableView)
        return;
    const int w = view()->width() > 0 ? view()->width() : Wi;
    const int V = view()->height() > 0 ? view()->height() : Hi - 64;
    if (QWidget *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
        background->setGeometry(0, 0, w, V);
    const int margin = qRound(Wi * 10.0 / 375);
    planeTicketTableView->setGeometry(margin, margin, w - 2 * margin, qMax(0, V - margin));
}

void ChiTicket::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    parameterDict->remove("SD");
    parameterDict->remove("ED");
    readRecentRoutes();
}

void ChiTicket::readRecentRoutes()
{
    leftCityArray.clear();
    const QVariantList stored = platform::Preferences::standard().arrayForKey(kRoutes);
    for (const QVariant &route : stored) {
        if (leftCityArray.size() == 5)
            break;
        leftCityArray << route.toString();
    }
    if (!stored.isEmpty() && planeTicketTableView)
        planeTicketTableView->reloadData();
}

void ChiTicket::setTitleAndNavgation()
{
    setTitle(QStringLiteral("1/6 查询航班"));
    navigationItem().setLeftBarButtonItem(backItem([this] { popToLeftClick(); }));
}

void ChiTicket::popToLeftClick()
{
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}

ChiTicketHeaderView *ChiTicket::headerView()
{
    if (m_headerView)
        return m_headerView;
    m_headerView = new ChiTicketHeaderView;
    m_headerView->resize(platform::Screen::width() - 2 * qRound(platform::Screen::width() * 10.0 / 375),
                         qRound(platform::Screen::height() * 370.0 / 667));
    QString from;
    QString to;
    const QVariantList stored = platform::Preferences::standard().arrayForKey(kRoutes);
    if (!stored.isEmpty()) {
        const QStringList parts = stored.first().toString().split(QStringLiteral("--"));
        from = parts.value(0);
        to = parts.value(1);
        for (const QVariant &route : stored.mid(0, 5))
            leftCityArray << route.toString();
    } else {
        const flight::CityResolver table(flight::CityResolver::readTable());
        from = table.firstTableNameContaining(QStringLiteral("北京"));
        to = table.firstTableNameContaining(QStringLiteral("上海"));
    }
    m_headerView->frontAddress->setTitle(start_string(from));
    m_headerView->backAddress->setTitle(end_string(to));
    return m_headerView;
}

void ChiTicket::setHeaderViewButtonClick()
{
    colourTab(m_headerView->oneWay, true);
    colourTab(m_headerView->twoWay, false);
    for (ui::Button *control : m_headerView->controls()) {
        const int tag = control->property("tag").toInt();
        connect(control, &QPushButton::clicked, this, [this, tag] { buttonClick(tag); });
    }
}

void ChiTicket::buttonClick(int tag)
{
    switch (tag) {
    case 6001:
        chooseTripKind(false);
        break;
    case 6002:
        chooseTripKind(true);
        break;
    case 6003:
    case 6005:
        if (openCityPicker)
            openCityPicker(tag);
        else
            pushCityPicker(tag);
        break;
    case 6004:
        cityExchange();
        break;
    case 6006:
    case 6007:
        selectionDate(tag);
        break;
    case 6008:
    case 6009:
        chooseFromList(tag);
        break;
    case 6010:
        httpRequestData();
        break;
    case 6011:
        choosePublic(false);
        break;
    case 6012:
        choosePublic(true);
        break;
    default:
        break;
    }
}

void ChiTicket::chooseTripKind(bool returnTrip)
{
    ChiTicketHeaderView *form = m_headerView;
    if (returnTrip) {
        toDataString = FlightDate::moved(goDataString, 2);
        form->endDataButton->setTitle(FlightDate::monthDay(toDataString));
        form->endWeek->setText(FlightDate::weekday(toDataString));
        parameterDict->insert("FG", "2");
        form->differenceLabel->setText(QStringLiteral("2天"));
    } else {
        parameterDict->insert("FG", "1");
    }
    colourTab(form->oneWay, !returnTrip);
    colourTab(form->twoWay, returnTrip);
    form->showReturnControls(returnTrip, true);
}

void ChiTicket::choosePublic(bool business)
{
    isPublic = business ? 1 : 0;
    m_headerView->ys->setSelected(business);
    m_headerView->yg->setSelected(!business);
}

void ChiTicket::chooseFromList(int tag)
{
    const bool airline = tag == 6008;
    ui::Button *target = airline ? m_headerView->airlinesButton : m_headerView->seatButton;
    PopTableView *pop = PopTableView::popView();
    pop->title_1()->setText(airline ? QStringLiteral("请选择航空公司") : QStringLiteral("请选择舱位"));
    pop->setDataSource(airline ? AirlineTable::names() : AirlineTable::cabinNames());
    pop->setSeleStr(target->currentTitle());
    QPointer<ui::Button> button(target);
    pop->popSelectedBlock = [button](const QString &choice) {
        if (button)
            button->setTitle(choice);
    };
}

void ChiTicket::cityExchange()
{
    const QString oldStart = strStart;
    const QString oldEnd = endStart;
    m_headerView->frontAddress->setTitle(start_string(oldEnd));
    m_headerView->backAddress->setTitle(end_string(oldStart));
    start = oldEnd;
    end = oldStart;
    strStart = start;
    endStart = end;
    planeTicketTableView->reloadData();
}

void ChiTicket::cityPicked(int tag, const QString &name)
{
    if (tag == 6003) {
        strStart = start = name;
        m_headerView->frontAddress->setTitle(name);
    } else if (tag == 6005) {
        endStart = end = name;
        m_headerView->backAddress->setTitle(name);
    }
}

void ChiTicket::pushCityPicker(int tag)
{
    if (!navigationController())
        return;
    auto *picker = new AddressPickerDemo;
    QPointer<ChiTicket> self(this);
    picker->setBlock([self, tag](const QString &city) {
        if (self)
            self->cityPicked(tag, city);
    });
    navigationController()->pushViewController(picker, true);
}

void ChiTicket::selectionDate(int tag)
{
    const QString start = FlightDate::calendarStart(tag == 6006 ? goDataString : toDataString);
    if (openCalendar) {
        openCalendar(tag, start);
        return;
    }
    if (!navigationController())
        return;
    auto *calendar = new CalendarHomeViewController;
    calendar->setCalendartitle(QStringLiteral("请选择出行日期"));
    calendar->setAirPlaneToDay(365, start);
    QPointer<ChiTicket> self(this);
    calendar->setCalendarblock([self, tag](const CalendarDayModel &day) {
        if (self)
            self->datePicked(tag, day.toString(), day.getWeek());
    });
    navigationController()->pushViewController(calendar, true);
}

void ChiTicket::datePicked(int tag, const QString &dayText, const QString &week)
{
    ChiTicketHeaderView *form = m_headerView;
    if (tag == 6006) {
        goDataString = dayText;
        form->startDataButton->setTitle(FlightDate::monthDay(goDataString));
        form->startWeek->setText(week);
        toDataString = FlightDate::moved(goDataString, 2);
        form->endDataButton->setTitle(FlightDate::monthDay(toDataString));
        form->endWeek->setText(FlightDate::weekday(toDataString));
    } else if (tag == 6007) {
        toDataString = dayText;
        form->endDataButton->setTitle(FlightDate::monthDay(toDataString));
        if (FlightDate::dayCount(goDataString, toDataString) < 1) {
            const QDate back = FlightDate::parse(toDataString);
            const QDate departure = qMax(QDate::currentDate(), back.addDays(-1));
            goDataString = FlightDate::longText(departure);
            form->startDataButton->setTitle(FlightDate::monthDay(goDataString));
            form->startWeek->setText(FlightDate::weekday(goDataString));
            form->endWeek->setText(FlightDate::weekday(toDataString));
            if (departure == back)
                form->differenceLabel->setText(QStringLiteral("0天"));
        } else {
            form->endWeek->setText(week);
        }
    }
    showDifference();
    planeTicketTableView->reloadData();
}

void ChiTicket::showDifference()
{
    const int days = FlightDate::dayCount(goDataString, toDataString);
    if (days >= 1)
        m_headerView->differenceLabel->setText(QStringLiteral("%1天").arg(days));
}

// --- Search ---

void ChiTicket::httpRequestData()
{
    LoadAnimation::showLoadAnimation();
    auto &preferences = platform::Preferences::standard();
    preferences.setString(QStringLiteral("publiLabel"), isPublic == 1 ? QStringLiteral("0") : QStringLiteral("1"));

    const QString airlineTitle = m_headerView->airlinesButton->currentTitle();
    const QString seatTitle = m_headerView->seatButton->currentTitle();
    const QString route = QStringLiteral("%1--%2").arg(m_headerView->frontAddress->currentTitle(),
                                                       m_headerView->backAddress->currentTitle());
    QStringList routes{route};
    for (const QString &entry : std::as_const(leftCityArray))
        if (entry != route)
            routes << entry;
    const QString airlineText = AirlineTable::listText(airlineTitle);
    if (airlineText.isEmpty())
        preferences.removeObject(QStringLiteral("airlinesText"));
    else
        preferences.setString(QStringLiteral("airlinesText"), airlineText);
    if (seatTitle == AirlineTable::AnyCabin)
        preferences.removeObject(QStringLiteral("seatText"));
    else
        preferences.setString(QStringLiteral("seatText"), seatTitle);
    preferences.setObject(kRoutes, routes);
    preferences.synchronize();

    const flight::CityResolver cities(flight::CityResolver::readTable());
    const flight::CityRecord *from = cities.resolve(start);
    const flight::CityRecord *to = cities.resolve(end);
    if (from) {
        start = from->CY_NAME;
        parameterDict->insert("SC", from->CY_CODE);
    }
    if (to) {
        end = to->CY_NAME;
        parameterDict->insert("EC", to->CY_CODE);
    }
    if (!from || !to) {
        LoadAnimation::hideLoadAnimation();
        showAlert(QStringLiteral("暂未查询到该城市信息，请稍后再试"));
        return;
    }
    parameterDict->insert("CA", AirlineTable::codeOf(airlineTitle));
    parameterDict->insert("SE", AirlineTable::cabinCodeOf(seatTitle));
    parameterDict->insert("ST", "");
    parameterDict->insert("DA", "");
    const QString fg = net::textOf(parameterDict->value("FG"));
    preferences.setString(QStringLiteral("Add_Ticket_SailNO"), fg);
    preferences.setString(QStringLiteral("AFewJourney"), fg);
    preferences.synchronize();
    parameterDict->insert("SD", goDataString);
    parameterDict->insert("ED", fg == QLatin1String("2") ? toDataString : QString());

    flight::addSearch(*parameterDict, this, [this](const net::Reply &reply) { handleSearchReply(reply); });
}

void ChiTicket::handleSearchReply(const net::Reply &reply)
{
    const QJsonObject ret = reply.ret().toObject();
    const bool good =
        reply.isAnswered() && flight::integerValue(reply.fag()) == 1 && !ret.isEmpty() && reply.error().isEmpty();
    LoadAnimation::hideLoadAnimation();
    if (!good) {
        showAlert(QStringLiteral("添加缓存失败请重试"));
        return;
    }
    const QString code = net::textOf(ret.value("DATA"));
    auto &preferences = platform::Preferences::standard();
    preferences.setString(QStringLiteral("CODE"), code);
    preferences.synchronize();

    const QJsonObject params{{"CODE", code}, {"NO", parameterDict->value("FG")}, {"DAY", parameterDict->value("SD")}};
    auto *list = new AP_SearchController;
    list->parameterDict = parameterDict;
    list->dict.list = flight::FlightList::ByCode;
    list->dict.params = std::make_shared<QJsonObject>(params);
    list->dictTwo = params;
    const QString airlineText = AirlineTable::listText(m_headerView->airlinesButton->currentTitle());
    if (!airlineText.isEmpty())
        list->airlinesText = airlineText;
    const QString seatTitle = m_headerView->seatButton->currentTitle();
    if (seatTitle != AirlineTable::AnyCabin)
        list->seatText = seatTitle;
    list->startCity = start;
    list->end = end;
    if (navigationController())
        navigationController()->pushViewController(list, true);
    else
        delete list;
}

// --- Recent routes ---

platform::TableViewCell *ChiTicket::cellForRowAtIndexPath(platform::TableView *tableView,
                                                          const platform::IndexPath &indexPath)
{
    const QString identifier = QStringLiteral("CHTicketCommonlyUsedCityCell");
    auto *cell = qobject_cast<CHTicketCommonlyUsedCityCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new CHTicketCommonlyUsedCityCell(platform::TableViewCell::Style::Default, identifier);
        cell->setBackgroundColor(Qt::transparent);
    }
    cell->CommonlyUsedCityLabelCenter->setText(leftCityArray.value(indexPath.row));
    return cell;
}

QWidget *ChiTicket::viewForHeaderInSection(platform::TableView *tableView, int)
{
    auto *label = new QLabel(QStringLiteral("——————  最近常用城市  ——————"));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(QStringLiteral("#079ceb")));
    label->setPalette(palette);
    QFont font = label->font();
    font.setPixelSize(qMax(1, qRound(platform::Screen::width() * 14.0 / 375)));
    label->setFont(font);
    label->resize(tableView ? tableView->width() : platform::Screen::width(),
                  int(heightForHeaderInSection(nullptr, 0)));
    return label;
}

qreal ChiTicket::heightForHeaderInSection(platform::TableView *, int)
{
    return (platform::Screen::height() - 64) * 50.0 / 603;
}

void ChiTicket::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row < 0 || indexPath.row >= leftCityArray.size())
        return;
    const QStringList parts = leftCityArray.at(indexPath.row).split(QStringLiteral("--"));
    start = strStart = parts.value(0);
    end = endStart = parts.value(1);
    m_headerView->frontAddress->setTitle(start_string(start));
    m_headerView->backAddress->setTitle(end_string(end));
}
