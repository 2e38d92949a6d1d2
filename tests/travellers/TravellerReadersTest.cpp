/*
 * Runs the travellers read functions directly on hand-made replies, with no page on screen. Each
 * test is a table: a row pairs one reply with what one or more readers must make of it, and the
 * loop checks the success flag, the data and, where there is one, the message. Giving the same
 * reply to several readers shows where their rules differ, for instance that a reply one reader
 * refuses still yields data from another. A changed reading rule should therefore show up as a
 * changed row.
 */
#include "support/ReaderCases.h"

#include "travellers/TravellerReaders.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace reader_cases;

namespace {

// Puts a plain string after the count travellers. The expected sizes leave it out, so users(2)
// must read as 2 entries and a reader that took non-object entries would give 3.
QJsonObject users(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"USER_UID", QStringLiteral("U%1").arg(i)}});
    list.append("not a traveller");
    return {{"Sys_Link_User_Data", list}};
}

TEST(TravellerReaders, OrganisationChoiceOnTheCommonReading)
{
    // Both "1" and "2" mean yes and "0" means no. A reply without data still succeeds, with no as
    // the answer, while an error text fails the reading even when the flag is "1".
    const struct
    {
        net::Reply reply;
        bool succeeded;
        bool choice;
    } cases[] = {
        {answer("1", "", data("1")), true, true},
        {answer("1", "", data("2")), true, true},
        {answer("1", "", data("0")), true, false},
        {answer("1", ""), true, false},
        {answer("1", "出错了", data("1")), false, false},
        {answer("0", "", data("1")), false, false},
        {down(), false, false},
    };
    for (const auto &c : cases) {
        // The rows share the same expectation lines, so the trace is what tells which reply
        // failed.
        SCOPED_TRACE(describe(c.reply));
        const auto read = travellers::readOrganisationChoice(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        // Checked for failed readings too: data stays false there, even though two of the refused
        // replies carry a "1".
        EXPECT_EQ(read.data, c.choice);
    }
}

TEST(TravellerReaders, TravellerListsAndTheirRules)
{
    // What each list reader takes: frequent travellers ignore "FAG", the
    // search and the passenger lists need the common reading.
    const struct
    {
        net::Reply reply;
        bool frequent;
        travellers::SearchOutcome search;
        bool passengers;
        // The number of travellers in the reply, not what each reader returns. For the "0" row
        // with two users, frequent travellers give 2, the search gives 0 and the passengers give 2
        // although that reading has failed.
        int count;
    } cases[] = {
        {answer("1", "", users(2)), true, travellers::SearchOutcome::Found, true, 2},
        {answer("0", "", users(2)), true, travellers::SearchOutcome::Refused, false, 2},
        {answer("1", "出错了", users(1)), false, travellers::SearchOutcome::Refused, false, 1},
        {answer("1", ""), true, travellers::SearchOutcome::Found, true, 0},
        {down(), false, travellers::SearchOutcome::Unanswered, false, 0},
        {timeout(), false, travellers::SearchOutcome::Unanswered, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto frequent = travellers::readFrequentTravellers(c.reply);
        EXPECT_EQ(frequent.succeeded(), c.frequent);
        EXPECT_EQ(frequent.data.size(), c.frequent ? c.count : 0);
        const auto search = travellers::readEmployees(c.reply);
        // Refused means that an answer came but was not accepted, by its flag or its error text. A
        // lost connection and a timeout are both Unanswered, and for those the message must stay
        // empty.
        EXPECT_EQ(search.outcome, c.search);
        EXPECT_EQ(search.data.size(), c.search == travellers::SearchOutcome::Found ? c.count : 0);
        // A refusal says the service's words, when it gave some.
        EXPECT_EQ(search.message, c.search == travellers::SearchOutcome::Refused ? c.reply.error() : QString());
        // Passengers are read from whatever came, so the page shows what the service still keeps.
        const auto passengers = travellers::readPassengers(c.reply);
        EXPECT_EQ(passengers.succeeded(), c.passengers);
        EXPECT_EQ(passengers.data.size(), c.count);
    }
}

TEST(TravellerReaders, ChangesSayTheServicesWordsElseTheFallback)
{
    // The flag may be the text "1" or the number 1. An error text fails the change even with flag
    // "1" and becomes the message; the fallback is used when a failure brings no words, as with
    // "0" and an empty error, or no answer. Success leaves the message empty.
    const struct
    {
        net::Reply reply;
        bool succeeded;
        const char *message;
        bool added;
    } cases[] = {
        {answer("1", ""), true, "", true},           {answer(1, ""), true, "", true},
        {answer("1", "不行"), false, "不行", false}, {answer("0", ""), false, "兜底", false},
        {answer("0", "不行"), false, "不行", false}, {down(), false, "兜底", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = travellers::readPassengersChanged(c.reply, QStringLiteral("兜底"));
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.message, QString::fromUtf8(c.message));
        EXPECT_EQ(travellers::readTravellerAdded(c.reply).succeeded(), c.added);
    }
}

TEST(TravellerReaders, TravellerDataAndCostCentre)
{
    const QJsonObject full{{"Sys_User_NO", QJsonArray{QJsonObject{{"USERNO_NO", "110"}}}},
                           {"Sys_User_Mileage", QJsonArray{QJsonObject{{"UM_TYPE", "国航"}, {"UM_NO", "88"}}}},
                           {"Sys_User", QJsonObject{{"USER_NO", "E01"}}},
                           {"Sys_Link_User_Data", QJsonArray{QJsonObject{{"USER_UID", "U1"}}}}};
    // A mileage entry without any fields. It must give a card that is present but empty, which
    // differs from having no mileage entry at all.
    const QJsonObject blankCard{{"Sys_User_Mileage", QJsonArray{QJsonObject{}}}};
    const struct
    {
        net::Reply reply;
        bool data;
        // Expected under CostCentreRule::AnyAnswer, which accepts an empty object, an array and
        // even flag "0", but neither an error text nor a missing answer. The stricter
        // AsTravellerData rule must agree with the data column in every row.
        bool anyAnswer;
        std::optional<QString> card;
    } cases[] = {
        {answer("1", "", full), true, true, QStringLiteral("国航/88")},
        {answer("1", "", blankCard), true, true, QStringLiteral("")},
        {answer("1", "", QJsonObject{{"A", 1}}), true, true, std::nullopt},
        {answer(1, "", full), true, true, QStringLiteral("国航/88")},
        {answer("1", "", QJsonObject()), false, true, std::nullopt},
        {answer("1", "", QJsonArray{1}), false, true, std::nullopt},
        {answer("0", "", full), false, true, std::nullopt},
        {answer("1", "出错了", full), false, false, std::nullopt},
        {down(), false, false, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = travellers::readTravellerData(c.reply);
        EXPECT_EQ(read.succeeded(), c.data);
        // A refused reply gives nullopt even when its payload holds a card, so nothing from it
        // reaches the caller.
        EXPECT_EQ(read.data.mileageCard, c.card);
        // Only the rows built from full expect a card with text, and only full carries a document
        // and a user number to compare.
        if (c.data && c.card && !c.card->isEmpty()) {
            EXPECT_EQ(read.data.documents.size(), 1);
            EXPECT_EQ(read.data.userNumber, QStringLiteral("E01"));
        }
        EXPECT_EQ(travellers::readTravellerCostCentre(c.reply, travellers::CostCentreRule::AnyAnswer).succeeded(),
                  c.anyAnswer);
        EXPECT_EQ(travellers::readTravellerCostCentre(c.reply, travellers::CostCentreRule::AsTravellerData).succeeded(),
                  c.data);
    }
}

TEST(TravellerReaders, DocumentsKeptWhole)
{
    const QJsonObject ret{{"Sys_User_NO", QJsonArray{QJsonObject{{"USERNO_NO", "110"}}}}};
    // Loading and saving share their verdict in each row but not their words. When the service
    // gives none, the load reader uses its own "网络异常", while the save reader uses the fallback
    // passed in by its caller.
    const struct
    {
        net::Reply reply;
        bool loaded;
        const char *loadMessage;
        bool saved;
        const char *saveMessage;
    } cases[] = {
        {answer("1", "", ret), true, "", true, ""},
        {answer("0", "", ret), false, "网络异常", false, "兜底"},
        {answer("1", "不行", ret), false, "不行", false, "不行"},
        {down(), false, "网络异常", false, "兜底"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto loaded = travellers::readTravellerDocuments(c.reply);
        EXPECT_EQ(loaded.succeeded(), c.loaded);
        EXPECT_EQ(loaded.message, QString::fromUtf8(c.loadMessage));
        // The refused replies carry a document as well, so a size of 0 shows that it was dropped
        // and not merely absent.
        EXPECT_EQ(loaded.data.size(), c.loaded ? 1 : 0);
        const auto saved = travellers::readTravellerDocumentsSaved(c.reply, QStringLiteral("兜底"));
        EXPECT_EQ(saved.succeeded(), c.saved);
        EXPECT_EQ(saved.message, QString::fromUtf8(c.saveMessage));
    }
}

} // namespace
