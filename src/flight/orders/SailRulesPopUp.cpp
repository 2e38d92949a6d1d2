#include "SailRulesPopUp.h"

#include "FlightOrderRequests.h"

#include "ui/LoadAnimation.h"
#include "ui/servseView.h"

#include <QJsonObject>

namespace flightorders {

void showSailRules(const QString &sailId, QObject *context, bool withOverlay)
{
    if (withOverlay)
        LoadAnimation::showLoadAnimation();
    getSailRules(sailId, context, [withOverlay](const net::Reply &reply) {
        if (withOverlay)
            LoadAnimation::hideLoadAnimation();
        QString text = QStringLiteral("暂无退改签规定");
        if (reply.ret().isObject()) {
            const QJsonObject rules = reply.ret().toObject().value(QStringLiteral("Sys_Sail_Gq")).toObject();
            text = servseView::rulesText(net::textOf(rules.value(QStringLiteral("SAIL_GQ_T"))),
                                         net::textOf(rules.value(QStringLiteral("SAIL_GQ_G"))),
                                         net::textOf(rules.value(QStringLiteral("SAIL_GQ_Q"))));
        }
        if (servseView *view = servseView::popView())
            view->setDataSource(text);
    });
}

} // namespace flightorders
