#include "FareRules.h"

#include "FlightRequests.h"
#include "SearchKeys.h"
#include "TGX_DataModel.h"

#include "platform/Preferences.h"
#include "ui/LoadAnimation.h"
#include "ui/servseView.h"

#include <QJsonObject>

void FareRules::request(const QString &h9, const QString &leg, QObject *context,
                        std::function<void(const std::optional<QString> &text)> done)
{
    const QString code = platform::Preferences::standard().stringForKey(flight::keys::SearchCode);
    flight::fareRules(code, h9, leg, context, [done = std::move(done)](const net::Reply &reply) {
        if (!reply.isAnswered() || !reply.error().isEmpty()) {
            done(std::nullopt);
            return;
        }
        const auto rules = reply.record<TGX_DataModel>(QStringLiteral("TGX_Data"));
        done(servseView::rulesText(rules.t0, rules.t1, rules.t2));
    });
}

void FareRules::show(const QString &h9, const QString &leg)
{
    LoadAnimation::showLoadAnimation();
    request(h9, leg, nullptr, [](const std::optional<QString> &text) {
        LoadAnimation::hideLoadAnimation();
        if (!text)
            return;
        if (servseView *view = servseView::popView())
            view->setDataSource(*text);
    });
}
