#include "AP_ShippingSpaceTableViewController.h"

#include "AP_ShippingSpaceNewCell.h"
#include "FlightRequests.h"
#include "FlightTexts.h"
#include "ReturnJourneyListController.h"
#include "ReturnLegModel.h"
#include "SearchKeys.h"

#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Preferences.h"
#include "platform/TableView.h"
#include "ui/LoadAnimation.h"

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

bool AP_ShippingSpaceTableViewController::succeeded(const net::Reply &reply) const
{
    return reply.isAnswered() && flight::integerValue(reply.fag()) == 1 && hasRet(reply);
}

void AP_ShippingSpaceTableViewController::leftBarButtonItempopo()
{
    if (blockBool)
        blockBool(true);
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}

void AP_ShippingSpaceTableViewController::pushViewTableController(const CabinChoice &choice)
{
    LoadAnimation::showLoadAnimation();
    lastChoice = choice;
    m_params.insert("SEAT", choice.SEAT);
    if (platform::Preferences::standard().stringForKey(flight::keys::Leg) == QLatin1String("1"))
        htttpOne();
    else
        HTTPNEXT();
}

void AP_ShippingSpaceTableViewController::alertFailure(const net::Reply &reply)
{
    LoadAnimation::hideLoadAnimation();
    examination(reply.isAnswered() ? reply.retData() : QStringLiteral("请求超时"));
}

void AP_ShippingSpaceTableViewController::htttpOne()
{
    m_params.insert("NO", "1");
    const QJsonObject params = m_params;
    flight::registerLeg(params, this, [this, params](const net::Reply &first) {
        if (!succeeded(first)) {
            alertFailure(first);
            return;
        }
        flight::registerLeg(params, this, [this](const net::Reply &second) {
            if (second.isAnswered() && flight::integerValue(second.fag()) == 1) {
                openFillIn(QStringLiteral("1"));
                return;
            }
            LoadAnimation::hideLoadAnimation();
            if (second.isAnswered() && second.fag() == QLatin1String("0") && !second.retData().isEmpty())
                examination(second.retData());
            else
                examination(QStringLiteral("数据异常，请重新预定"));
        });
    });
}

void AP_ShippingSpaceTableViewController::HTTPNEXT()
{
    LoadAnimation::showLoadAnimation();
    m_params.insert("NO", "1");
    const CabinChoice choice = *lastChoice;
    flight::registerLeg(m_params, this, [this, choice](const net::Reply &reply) {
        if (!succeeded(reply)) {
            alertFailure(reply);
            return;
        }
        auto &preferences = platform::Preferences::standard();
        preferences.setString(flight::keys::Leg, QStringLiteral("2"));
        preferences.synchronize();
        const auto leg = reply.record<ReturnLegModel>();
        if (leg.EndCityCode.isNull() || !navigationController()) {
            LoadAnimation::hideLoadAnimation();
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
        for (auto it = summary.begin(); it != summary.end(); ++it)
            pushDict.insert(it.key(), it.value());
        auto *returnList = new ReturnJourneyListController;
        returnList->pushDict = pushDict;
        returnList->goDataString = pushDict.value(QStringLiteral("DATE")).toString();
        navigationController()->pushViewController(returnList, true);
    });
}
