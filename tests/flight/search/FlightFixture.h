/*
 * Base for screen tests that need a signed-in user. Setup runs the parent's setup first, then
 * signs in and calls service(). The static helpers build sample flight rows and wrap a list of
 * them through ret() under a key the caller picks.
 */
#pragma once

#include "support/ScreenTest.h"

#include "net/HttpRequest.h"
#include "platform/Preferences.h"

#include <QJsonArray>
#include <QJsonObject>

// Screen tests of the flight search with a signed-in user and sample rows.
class FlightTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn();
        service();
    }

public:
    static platform::Preferences &prefs() { return platform::Preferences::standard(); }

    static void networkDown()
    {
        HttpRequest::setReachableCheck([] { return false; });
    }

    // One flight (or cabin) element as the service sends it.
    static QJsonObject flight(const QString &key, const QString &price = "980", const QString &stops = "0")
    {
        // Numbers travel as strings. h9 follows the key, so key CA1 gives R-CA1 and rows with
        // different keys also differ there.
        return {{"KEY", key},         {"价格", price},    {"a2", "国航"},
                {"CA", "CA"},         {"f3", "08:00"},    {"f5", "10:15"},
                {"p1", "首都"},       {"f10", "T3"},      {"p11", "虹桥"},
                {"f11", "T2"},        {"f6", "135"},      {"f9", stops},
                {"h1", "100"},        {"h6", "A"},        {"h7", "Y"},
                {"f7", "330"},        {"f12", "1"},       {"p3", "北京"},
                {"p33", "上海"},      {"h9", "R-" + key}, {"起飞日期", "2027-03-01"},
                {"折扣信息", "全价"}, {"节省", "0"},      {"d_ENCOURAGE_FEE", "0"}};
    }

    static QJsonObject flights(const QString &listKey, const QStringList &keys)
    {
        QJsonArray list;
        // These rows take the default price and stops; an empty key list still yields an empty
        // array under listKey.
        for (const QString &key : keys)
            list.append(flight(key));
        return ret(QJsonObject{{listKey, list}});
    }
};
