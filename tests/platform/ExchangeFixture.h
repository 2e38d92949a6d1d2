/*
 * Starts an exchange on the fixture's own manager and turns its ended signal into a return value,
 * by waiting until the outcome arrives or the time runs out. A path on the fake service is made
 * into a request and goes the same way.
 */
#pragma once

#include "support/CoreFixture.h"
#include "support/Waits.h"

#include "platform/Exchange.h"

#include <QNetworkAccessManager>

#include <optional>

// Exchanges run to their end on a manager of the test's own.
class ExchangeTest : public CoreFixture
{
protected:
    // Runs an exchange to its end; none when it never ends in time.
    std::optional<platform::Exchange::Outcome> run(platform::Exchange::Request request,
                                                   platform::Exchange::Limits limits = {}, int waitMs = 5000)
    {
        std::optional<platform::Exchange::Outcome> outcome;
        int ends = 0;
        // Declared after the locals the handler writes to, so it is destroyed first and cuts the
        // connection before they go, even when the wait timed out.
        const QObject receiver;
        platform::Exchange *exchange = platform::Exchange::start(&m_manager, std::move(request), limits);
        QObject::connect(exchange, &platform::Exchange::ended, &receiver, [&](const platform::Exchange::Outcome &end) {
            ++ends;
            outcome = end;
        });
        EXPECT_TRUE(testing_support::waitUntil([&] { return outcome.has_value(); }, waitMs));
        // Lets a second ended signal that is already queued arrive before the count is checked.
        testing_support::runQueued();
        EXPECT_LE(ends, 1);
        return outcome;
    }

    std::optional<platform::Exchange::Outcome> get(const QString &path, platform::Exchange::Limits limits = {},
                                                   int waitMs = 5000)
    {
        return run({.request = QNetworkRequest(url(path))}, limits, waitMs);
    }

    QUrl url(const QString &path) { return QUrl(service().baseUrl() + path); }

    QNetworkAccessManager m_manager;
};
