/*
 * Runs the outbound flight list: it loads the flights, opens the cabin page for a tapped row and
 * reports the cities when the user goes back. viewDidLoad reads the trip from parameterDict and
 * starts loadFlights; addremHTTPDay is the second way to load. Both clear the rows and turn row
 * selection off before sending, then sort the reply out through readFlights and takeFlights.
 * Selection is also off while the cabin page is open, and is restored by that page's callback or
 * by viewDidAppear.
 */
#include "AP_SearchController.h"

#include "AP_SearchTableViewCell.h"
#include "AP_ShippingSpaceTableViewController.h"

#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/TextNumbers.h"

AP_SearchController::AP_SearchController(QObject *parent)
    : FlightListPage(parent)
{
}

QString AP_SearchController::searchCode() const
{
    return net::textOf(dictTwo.value("CODE"));
}

QString AP_SearchController::initialWhereLeg() const
{
    return net::textOf(parameterDict->value("FG"));
}

void AP_SearchController::viewDidLoad()
{
    FlightListPage::viewDidLoad();
    setTitle(QStringLiteral("2/6 %1至%2").arg(startCity, end));
    // An FG of "1" means one way and gives push 1; any other value, such as "2", gives push 2 and
    // the other back icon. rowTapped hands push on to the cabin page.
    const bool oneWay = ui::integerValue(net::textOf(parameterDict->value("FG"))) == 1;
    push = oneWay ? 1 : 2;
    navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withImage(
        oneWay ? QStringLiteral("ico_dancheng_fanhui") : QStringLiteral("ico_qycheng_fanhui"),
        [this] { returnController(); }));
    setShownDate(net::textOf(parameterDict->value("SD")));
    loadFlights();
}

void AP_SearchController::viewDidAppear(bool animated)
{
    FlightListPage::viewDidAppear(animated);
    // Back from the cabin list, by its button or a swipe: rows answer again.
    if (property("cabinsOpened").toBool()) {
        // The flag is set only by rowTapped. On the first appearance it is unset, so rows turned
        // off by a load still waiting for its reply stay off.
        setProperty("cabinsOpened", false);
        setRowSelection(true);
    }
}

void AP_SearchController::loadFlights()
{
    holdLoading();
    isShow = 1;
    backImage->hide();
    clearRows();
    setRowSelection(false);
    setLeg(leg());
    sendList(true, [this](const net::Reply &reply) {
        // Done before the outcome is looked at, so that each of the ways out below leaves
        // selection on.
        setRowSelection(true);
        const auto read = flight::readFlights(reply);
        if (read.outcome == flight::ListOutcome::Unanswered) {
            examination(QStringLiteral("指定航线不存在或没有直飞航班"));
            return;
        }
        // takeFlights runs only on a listed reply. If it returns false, control falls through to
        // the lines that turn sorting off and hide the table.
        if (read.outcome == flight::ListOutcome::Listed && takeFlights(read.data)) {
            showTable(true);
            oneBtn->setEnabled(true);
            setSortEnabled(true);
            isShow = 0;
            return;
        }
        setSortEnabled(false);
        showTable(false);
    });
}

void AP_SearchController::addremHTTPDay()
{
    setRowSelection(false);
    backImage->hide();
    SearchTableView->hide();
    holdLoading();
    clearRows();
    setLeg(leg());
    sendList(false, [this](const net::Reply &reply) {
        const auto read = flight::readFlights(reply);
        // Kept for the end of the callback: a listed reply whose flights takeFlights turns down
        // hides the table but still turns selection back on.
        const bool good = read.outcome == flight::ListOutcome::Listed;
        if (good && takeFlights(read.data)) {
            showTable(true);
            oneBtn->setEnabled(true);
            setSortEnabled(true);
            isShow = 0;
            setRowSelection(true);
            return;
        }
        setSortEnabled(false);
        showTable(false);
        if (good)
            setRowSelection(true);
    });
}

void AP_SearchController::rowTapped(int section, const AP_SearchTableViewCell *cell)
{
    const AP_SearchControllerModel *record = m_rows.record(section);
    if (!record || !navigationController())
        return;
    auto *cabins = new AP_ShippingSpaceTableViewController;
    // The cabin page gets its own copy of the record, since clearRows empties this list on the
    // next load.
    cabins->model = *record;
    cabins->fg = QStringLiteral("1段");
    // The tap may come without a cell; the logo address is then worked out from the record's CA.
    cabins->imgUrl = cell ? cell->imgUrl() : FlightListRows::logoUrl(record->CA);
    cabins->push = push;
    // The callback may run after this controller is gone; the QPointer is null by then and the
    // call is skipped.
    QPointer<AP_SearchController> self(this);
    cabins->blockBool = [self](bool) {
        if (self)
            self->setRowSelection(true);
    };
    m_cabins = cabins;
    setProperty("cabinsOpened", true);
    navigationController()->pushViewController(cabins, true);
    // Keeps a second tap from pushing another cabin page on top.
    setRowSelection(false);
}

void AP_SearchController::returnController()
{
    auto &center = platform::NotificationCenter::defaultCenter();
    center.postNotification(QStringLiteral("returnControllerpopViewController"), this, {{"object", 0}});
    // The cities are posted before the pop, and no member is touched after it.
    center.postNotification(QStringLiteral("popViewControllerChiTicket"), this, {{"start", startCity}, {"end", end}});
    center.removeObserver(this);
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}
