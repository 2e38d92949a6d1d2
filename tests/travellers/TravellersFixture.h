/*
 * Signs a sample user in before each traveller page test and supplies the replies, waits and
 * sample records those tests share. Tests queue a reply, drive a page, then read back the request,
 * the alert or the table cell through helpers that wait for it to appear. Except for awaited, the
 * waiting helpers report no failure themselves: they return an empty or null result for the
 * caller's own check to catch.
 */
#pragma once

#include "support/FakeService.h"
#include "support/ScreenTest.h"

#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>

#include "platform/Alert.h"

// Screen tests of the traveller pages with the sample user signed in.
class TravellersTest : public ScreenTest
{
protected:
    // Page tests expect this id as Right_ID in the request body, apart from the id of the
    // traveller being edited.
    static constexpr const char *UserId = "U-1001";

    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn(UserId, "0061");
    }

    // With the defaults this is an accepted reply: flag "1" and no error text.
    static QJsonObject listReply(const QString &key, const QJsonArray &list, const QString &fag = "1",
                                 const QString &error = "")
    {
        return FakeService::reply({{key, list}}, fag, error);
    }

    // The request of that operation once it has arrived.
    FakeService::Received awaited(const QString &funName, int count = 1)
    {
        // The count starts at 1, so awaited(name, 2) waits for two requests and returns the one at
        // index 1. A timeout records a failure but lets the test go on.
        EXPECT_TRUE(testing_support::waitUntil([&] { return service().count(funName) >= count; }))
            << funName.toStdString();
        return service().requests(funName).value(count - 1);
    }

    // "title|message" of the alert once one shows.
    static QString shownAlert()
    {
        // The result of the wait is ignored on purpose: without an alert the text is empty and the
        // caller's comparison fails.
        testing_support::waitUntil([] { return !testing_support::lastAlertText().isEmpty(); }, 2000);
        return testing_support::lastAlertText();
    }

    // Closes the alert showing, so that the next one can be read.
    static void dismissAlert()
    {
        // QPointer turns null once the alert is destroyed. Since deleteLater only schedules that,
        // the wait below is needed, or shownAlert could return the old text for the next alert.
        QPointer<platform::Alert> alert = testing_support::lastAlert();
        if (!alert)
            return;
        alert->close();
        alert->deleteLater();
        testing_support::waitUntil([&] { return alert.isNull(); }, 1000);
    }

    static platform::TableViewCell *cellAt(platform::TableView *table, const platform::IndexPath &indexPath)
    {
        // A row may have no cell until the table has built it. It can still be null after the
        // wait, so callers must check.
        testing_support::waitUntil([&] { return table->cellForRowAtIndexPath(indexPath) != nullptr; }, 1000);
        return table->cellForRowAtIndexPath(indexPath);
    }

    static QString detailAt(platform::TableView *table, const platform::IndexPath &indexPath)
    {
        platform::TableViewCell *cell = cellAt(table, indexPath);
        // The marker keeps a missing row apart from a row whose detail text is empty.
        return cell ? cell->detailTextLabel()->text() : QStringLiteral("<no row>");
    }
};

// A passenger entry of the passenger lists.
inline QJsonObject passengerEntry(const QString &uid, const QString &name, const QString &documents = {},
                                  const QString &org = QStringLiteral("财务部"))
{
    QJsonObject entry{
        {"USER_UID", uid},        {"USER_NAME", name},       {"USER_ORGNAME", org},  {"USER_PHONE", "13800000000"},
        {"USER_EMAIL", "a@b.cn"}, {"USER_RELATION", "同事"}, {"USER_ORIGIN", "上海"}};
    // Without documents the key is left out altogether, not sent as an empty string. The text
    // packs documents with "|" between them and commas between their fields.
    if (!documents.isEmpty())
        entry.insert("Sys_User_NO", documents);
    return entry;
}

// An employee of the company lists.
inline QJsonObject employee(const QString &uid, const QString &name, const QString &documents = {},
                            const QString &subtype = {})
{
    QJsonObject entry{{"USER_UID", uid},       {"USER_NAME", name},           {"USER_ORGNAME", "研发部"},
                      {"USER_ORGID", "ORG-1"}, {"USER_PHONE", "13900000000"}, {"USER_EMAIL", "e@corp.cn"}};
    if (!documents.isEmpty())
        entry.insert("Sys_User_NO", documents);
    if (!subtype.isEmpty())
        entry.insert("USER_SUBTYPE", subtype);
    return entry;
}

// The pixels drawn in the app's blue ("#079ceb" and its anti-aliased edges).
inline int bluePixels(const QImage &image)
{
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds 1 for a pixel within all the bounds. #079ceb is red 7, green 156, blue 235 and
            // counts; white fails on red and green.
            blue += c.blue() > 200 && c.red() < 90 && c.green() > 120 && c.green() < 190;
        }
    return blue;
}
