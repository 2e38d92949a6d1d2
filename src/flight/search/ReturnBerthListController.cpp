#include "ReturnBerthListController.h"

#include "AP_ShippingSpaceNewCell.h"
#include "FlightRequests.h"
#include "FlightTexts.h"
#include "SearchKeys.h"

#include "platform/Preferences.h"
#include "ui/LoadAnimation.h"

ReturnBerthListController::ReturnBerthListController(QObject *parent)
    : CabinListPage(parent)
{
}

bool ReturnBerthListController::succeeded(const net::Reply &reply) const
{
    return reply.isAnswered() && flight::integerValue(reply.fag()) == 1 && hasRet(reply) && reply.error().isEmpty();
}

void ReturnBerthListController::prepareCell(AP_ShippingSpaceNewCell *cell)
{
    cell->new_block = [this](const CabinChoice &choice) { pushViewTableController(choice); };
}

void ReturnBerthListController::pushViewTableController(const CabinChoice &choice)
{
    LoadAnimation::showLoadAnimation();
    const QString code = platform::Preferences::standard().stringForKey(flight::keys::SearchCode);
    const QJsonObject params{{"SEAT", choice.SEAT}, {"NO", "2"}, {"CODE", code}, {"CANO", model.KEY}};
    flight::registerLeg(params, this, [this, params](const net::Reply &first) {
        if (!succeeded(first)) {
            LoadAnimation::hideLoadAnimation();
            examination(first.isAnswered() ? first.retData() : QStringLiteral("请求超时"));
            return;
        }
        auto &preferences = platform::Preferences::standard();
        preferences.setString(flight::keys::Leg, QStringLiteral("2"));
        preferences.synchronize();
        flight::registerLeg(params, this, [this](const net::Reply &second) {
            if (succeeded(second)) {
                openFillIn(QStringLiteral("2"));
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
