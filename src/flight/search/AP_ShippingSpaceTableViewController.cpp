/*
 * Turns a booked cabin into a registered outbound leg and opens the page that follows. A row's
 * notification reaches pushViewTableController, which stores the choice, adds its SEAT to m_params
 * and picks a path by the saved Leg preference: htttpOne registers, confirms and opens the fill-in
 * page, while HTTPNEXT registers once and opens the return list. One shared loading overlay
 * travels through the callbacks until the path finishes. push and fg must be set before the view
 * loads, since the base class uses both there.
 */
#include "AP_ShippingSpaceTableViewController.h"

#include "AP_ShippingSpaceNewCell.h"
#include "FlightReaders.h"
#include "FlightRequests.h"
#include "ReturnJourneyListController.h"
#include "ReturnLegModel.h"
#include "SearchKeys.h"

#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Preferences.h"
#include "platform/TableView.h"
#include "ui/LoadingScope.h"

AP_ShippingSpaceTableViewController::AP_ShippingSpaceTableViewController(QObject *parent)
    : CabinListPage(parent)
{
}

void AP_ShippingSpaceTableViewController::viewDidLoad()
{
    // Only the rows of this page's own table book here.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, QStringLiteral("AP_FillInTheOrderTableViewController"), [this](const platform::Notification &n) {
            auto *row = qobject_cast<QWidget *>(n.object);
            // The observer is registered before the base class creates footertabview, hence the
            // null check on it.
            if (row && footertabview && footertabview->isAncestorOf(row))
                pushViewTableController(CabinChoice::fromMap(n.userInfo));
        });
    CabinListPage::viewDidLoad();
}

QString AP_ShippingSpaceTableViewController::backImageName() const
{
    if (push == 1)
        return QStringLiteral("ico_dancheng_fanhui");
    if (push == 2)
        return QStringLiteral("ico_qycheng_fanhui");
    return QStringLiteral("ico_fancheng_fanhui");
}

// blockBool runs before the pop, while this page is still on the navigation stack.
void AP_ShippingSpaceTableViewController::leftBarButtonItempopo()
{
    if (blockBool)
        blockBool(true);
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}

void AP_ShippingSpaceTableViewController::pushViewTableController(const CabinChoice &choice)
{
    // One overlay over the chain, up until the next page's first load holds its own.
    auto loading = std::make_shared<ui::LoadingScope>();
    lastChoice = choice;
    m_params.insert("SEAT", choice.SEAT);
    if (platform::Preferences::standard().stringForKey(flight::keys::Leg) == QLatin1String("1"))
        htttpOne(std::move(loading));
    else
        HTTPNEXT(std::move(loading));
}

// Sends the same request twice: the first reply is read as the registration, the second as its
// confirmation, and the second call is made only after the first succeeds. The copy in params
// keeps both requests equal even if m_params changes in between.
void AP_ShippingSpaceTableViewController::htttpOne(std::shared_ptr<ui::LoadingScope> loading)
{
    m_params.insert("NO", "1");
    const QJsonObject params = m_params;
    flight::registerLeg(params, this, [this, params, loading](const net::Reply &first) {
        const auto registered = flight::readLegRegistered(first, bookedLeg());
        if (!registered.succeeded()) {
            loading->end();
            examination(registered.message);
            return;
        }
        flight::registerLeg(params, this, [this, loading](const net::Reply &second) {
            const net::Result<> confirmed = flight::readLegConfirmed(second, bookedLeg());
            // The fill-in page is pushed before the overlay ends, so this page is not left open to
            // taps in between. On failure the overlay ends first, so that it does not cover the
            // alert.
            if (confirmed.succeeded()) {
                openFillIn(QStringLiteral("1"));
                loading->end();
                return;
            }
            loading->end();
            examination(confirmed.message);
        });
    });
}

// lastChoice must hold a value here; pushViewTableController sets it just before the call. It is
// copied because another booking could replace it before the reply arrives.
void AP_ShippingSpaceTableViewController::HTTPNEXT(std::shared_ptr<ui::LoadingScope> loading)
{
    m_params.insert("NO", "1");
    const CabinChoice choice = *lastChoice;
    flight::registerLeg(m_params, this, [this, choice, loading](const net::Reply &reply) {
        const auto registered = flight::readLegRegistered(reply, bookedLeg());
        if (!registered.succeeded()) {
            loading->end();
            examination(registered.message);
            return;
        }
        // Saved as soon as the leg is registered, ahead of the checks below, so it does not depend
        // on the return list being opened.
        auto &preferences = platform::Preferences::standard();
        preferences.setString(flight::keys::Leg, QStringLiteral("2"));
        preferences.synchronize();
        const ReturnLegModel &leg = registered.data;
        if (leg.EndCityCode.isNull() || !navigationController()) {
            loading->end();
            return;
        }
        QVariantMap pushDict{{"EndCityCode", leg.EndCityCode},
                             {"EndCityName", leg.EndCityName},
                             {"DATE", leg.DATE},
                             {"StartCityCode", leg.StartCityCode},
                             {"No", leg.No},
                             {"StartCityName", leg.StartCityName}};
        fg = QStringLiteral("2段");
        pushDict.insert(QStringLiteral("fg"), fg);
        const QVariantMap summary = outboundSummary(choice);
        // Map keys are case-sensitive: the summary's "date" and "NO" stand beside "DATE" and "No"
        // and do not replace them.
        for (auto it = summary.begin(); it != summary.end(); ++it)
            pushDict.insert(it.key(), it.value());
        auto *returnList = new ReturnJourneyListController;
        returnList->pushDict = pushDict;
        returnList->goDataString = pushDict.value(QStringLiteral("DATE")).toString();
        navigationController()->pushViewController(returnList, true);
        loading->end(); // the return list holds its own over its first load
    });
}
