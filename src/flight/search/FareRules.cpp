/*
 * Asks for the rules of one fare and turns the reply into one text. request hands that text to its
 * callback, and show is built on request, adding the overlay and the pop-up.
 */
#include "FareRules.h"

#include "FlightReaders.h"
#include "FlightRequests.h"
#include "SearchKeys.h"

#include "platform/Preferences.h"
#include "ui/LoadingScope.h"
#include "ui/servseView.h"

#include <QJsonObject>

void FareRules::request(const QString &h9, const QString &leg, QObject *context,
                        std::function<void(const std::optional<QString> &text)> done)
{
    const QString code = platform::Preferences::standard().stringForKey(flight::keys::SearchCode);
    flight::fareRules(code, h9, leg, context, [done = std::move(done)](const net::Reply &reply) {
        const auto read = flight::readFareRules(reply);
        if (!read.succeeded()) {
            // A failed read still calls done, so a caller that waits with an overlay can end it.
            done(std::nullopt);
            return;
        }
        done(servseView::rulesText(read.data.refund, read.data.change, read.data.endorsement));
    });
}

void FareRules::show(const QString &h9, const QString &leg)
{
    // Shared because show returns before the reply comes: the copy held by the callback keeps the
    // overlay's scope alive until then.
    auto loading = std::make_shared<ui::LoadingScope>();
    request(h9, leg, nullptr, [loading](const std::optional<QString> &text) {
        loading->end();
        if (!text)
            return;
        if (servseView *view = servseView::popView())
            view->setDataSource(*text);
    });
}
