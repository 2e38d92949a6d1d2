/*
 * Books a cabin of the return flight in two steps, both sending the same leg parameters. The
 * second registration goes out only from the first one's success, and only its success opens the
 * fill-in page; a refusal at either step ends the overlay and shows the reading's message.
 */
#include "ReturnBerthListController.h"

#include "AP_ShippingSpaceNewCell.h"
#include "FlightReaders.h"
#include "FlightRequests.h"
#include "SearchKeys.h"

#include "platform/Preferences.h"
#include "ui/LoadingScope.h"

ReturnBerthListController::ReturnBerthListController(QObject *parent)
    : CabinListPage(parent)
{
}

void ReturnBerthListController::prepareCell(AP_ShippingSpaceNewCell *cell)
{
    cell->new_block = [this](const CabinChoice &choice) { pushViewTableController(choice); };
}

void ReturnBerthListController::pushViewTableController(const CabinChoice &choice)
{
    // One overlay over the chain, up until the fill-in page's first load holds its own.
    auto loading = std::make_shared<ui::LoadingScope>();
    // The code comes from the preferences at the moment of booking, and model must already hold
    // the chosen flight, whose KEY is sent as "CANO".
    const QString code = platform::Preferences::standard().stringForKey(flight::keys::SearchCode);
    const QJsonObject params{{"SEAT", choice.SEAT}, {"NO", "2"}, {"CODE", code}, {"CANO", model.KEY}};
    flight::registerLeg(params, this, [this, params, loading](const net::Reply &first) {
        const auto registered = flight::readLegRegistered(first, bookedLeg());
        if (!registered.succeeded()) {
            loading->end();
            examination(registered.message);
            return;
        }
        auto &preferences = platform::Preferences::standard();
        // Stored once the first registration is accepted, before the confirmation is sent, so it
        // stays "2" even when that is refused.
        preferences.setString(flight::keys::Leg, QStringLiteral("2"));
        preferences.synchronize();
        flight::registerLeg(params, this, [this, loading](const net::Reply &second) {
            const net::Result<> confirmed = flight::readLegConfirmed(second, bookedLeg());
            if (confirmed.succeeded()) {
                // Opened before the overlay ends; the other order would leave a gap between the
                // two overlays.
                openFillIn(QStringLiteral("2"));
                loading->end();
                return;
            }
            loading->end();
            examination(confirmed.message);
        });
    });
}
