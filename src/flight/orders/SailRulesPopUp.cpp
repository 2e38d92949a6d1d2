/*
 * Requests one segment's rules and, when the reply comes, opens the pop-up with either the rules
 * text or a fixed notice; the loading overlay is only an optional wrapper round the same handler.
 */
#include "SailRulesPopUp.h"

#include "FlightOrderReaders.h"
#include "FlightOrderRequests.h"

#include "ui/LoadingScope.h"
#include "ui/servseView.h"

namespace flightorders {

void showSailRules(const QString &sailId, QObject *context, bool withOverlay)
{
    auto show = [](const net::Reply &reply) {
        const auto read = readSailRules(reply);
        const QString text = read.succeeded()
            ? servseView::rulesText(read.data.refund, read.data.change, read.data.endorsement)
            : QStringLiteral("暂无退改签规定");
        if (servseView *view = servseView::popView())
            view->setDataSource(text);
    };
    getSailRules(sailId, context, withOverlay ? ui::whileLoading(show) : net::ReplyHandler(show));
}

} // namespace flightorders
