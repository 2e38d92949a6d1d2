/*
 * Exercises a list that is loaded and saved as a whole, without a real service. The fixture hands
 * the list operations that store their reply handlers, and a test answers by calling a stored
 * handler with a prepared reply. A save is sent only after a successful load, and the local copy
 * changes only once the service accepts it. Outcomes of loads and saves go to one list of texts,
 * where an empty string means success.
 */
#include "ui/WholeList.h"

#include <QJsonObject>
#include <QObject>

#include <gtest/gtest.h>

namespace {

struct CardModel
{
    NET_RECORD(CardModel)
    NET_FIELD(QString, UM_TYPE);
    NET_FIELD(QString, UM_NO);
};

// Builds a service reply with the cards at RET.Sys_Cards. Success takes FAG "1" together with an
// empty Error.
net::Reply answer(const QString &fag, const QString &error, const QJsonArray &list = {})
{
    return net::Reply::answered({{"FAG", fag}, {"Error", error}, {"RET", QJsonObject{{"Sys_Cards", list}}}});
}

// A whole list over operations that only record what was asked; the test answers.
class WholeListTest : public testing::Test
{
protected:
    // The operations are given in order: send a load, send a save, read the cards from a load's
    // reply, read the outcome of a save's reply.
    WholeListTest()
        : list({[this](QObject *, net::ReplyHandler done) { loads.push_back(std::move(done)); },
                [this](const QJsonArray &elements, QObject *, net::ReplyHandler done) {
                    saved.append(elements);
                    saves.push_back(std::move(done));
                },
                [](const net::Reply &reply) {
                    const net::Result<> read = net::commonResult(reply, "网络异常", "网络异常");
                    return net::Result<QJsonArray>{read.outcome, read.message,
                                                   reply.ret().toObject().value("Sys_Cards").toArray()};
                },
                [](const net::Reply &reply, const QString &fallback) {
                    return net::commonResult(reply, fallback, fallback);
                }},
               &context)
    {
    }

    // The assertion keeps back() from being called on an empty vector when the list refused to
    // send the load.
    void loadWith(const net::Reply &reply)
    {
        list.load([this](const QString &failure) { failures << failure; });
        ASSERT_FALSE(loads.empty());
        loads.back()(reply);
    }

    void save(const QList<CardModel> &next)
    {
        list.save(next, QStringLiteral("提交异常,请重试"), [this](const QString &failure) { failures << failure; });
    }

    const QJsonArray stored{QJsonObject{{"UM_TYPE", "中国国航"}, {"UM_NO", "CA1"}}};

    QObject context;
    std::vector<net::ReplyHandler> loads;
    std::vector<net::ReplyHandler> saves;
    QList<QJsonArray> saved;
    QStringList failures;
    // Declared last, so it is destroyed first, while the context and the vectors its operations
    // write to still exist.
    ui::WholeList<CardModel> list;
};

// Saving is refused both before any load and after a refused one. Sending then could overwrite the
// stored cards with a list that lacks them.
TEST_F(WholeListTest, nothingIsSavedBeforeALoadSucceeded)
{
    save({CardModel{"东方航空", "MU1"}});
    loadWith(answer("0", "拒绝"));
    save({CardModel{"东方航空", "MU1"}});

    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(failures, QStringList({ui::WholeListCore::NotLoaded, "拒绝", ui::WholeListCore::NotLoaded}));
    EXPECT_FALSE(list.isLoaded());
}

TEST_F(WholeListTest, aLoadFillsBothCopiesAndASaveSendsTheWholeList)
{
    loadWith(answer("1", "", stored));
    ASSERT_TRUE(list.isLoaded());
    EXPECT_EQ(list.dataArray, stored);
    ASSERT_EQ(list.modelArray.size(), 1);
    EXPECT_EQ(list.modelArray.first().UM_NO, "CA1");

    // The new card is appended to a copy, and the request carries the old card as well as the new
    // one.
    save(list.modelArray + QList<CardModel>{CardModel{"东方航空", "MU1"}});
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saved.first(),
              QJsonArray({QJsonObject{{"UM_TYPE", "中国国航"}, {"UM_NO", "CA1"}},
                          QJsonObject{{"UM_TYPE", "东方航空"}, {"UM_NO", "MU1"}}}));
    EXPECT_EQ(list.modelArray.size(), 1); // not before the service took it
    saves.back()(answer("1", ""));
    EXPECT_EQ(list.modelArray.size(), 2);
    // One empty text comes from the load and one from the save.
    EXPECT_EQ(failures, QStringList({"", ""}));
}

struct RefusalRow
{
    const char *name;
    net::Reply reply;
    QString expected;
};

class WholeListRefusal : public WholeListTest, public testing::WithParamInterface<RefusalRow>
{};

// The attempted save would empty the list, so the one remaining card shows that a refusal leaves
// the local copy alone.
TEST_P(WholeListRefusal, keepsTheListAndSaysWhy)
{
    loadWith(answer("1", "", stored));
    save({});
    ASSERT_EQ(saves.size(), 1u);
    saves.back()(GetParam().reply);

    EXPECT_EQ(failures.last(), GetParam().expected);
    EXPECT_EQ(list.modelArray.size(), 1);
}

// The service's own text wins over the fallback, even beside FAG "1"; the fallback is used when
// the text is empty or no reply came.
INSTANTIATE_TEST_SUITE_P(Table, WholeListRefusal,
                         testing::Values(RefusalRow{"serviceText", answer("0", "卡号重复"), "卡号重复"},
                                         RefusalRow{"noText", answer("0", ""), "提交异常,请重试"},
                                         RefusalRow{"errorWithSuccess", answer("1", "未知"), "未知"},
                                         RefusalRow{"nothingCameBack",
                                                    net::Reply::failed(net::Reply::Outcome::NetworkDown),
                                                    "提交异常,请重试"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The first save is left unanswered, so the list is still saving when the second arrives and no
// second request goes out.
TEST_F(WholeListTest, aSecondSaveWhileOneIsUnderWayIsDropped)
{
    loadWith(answer("1", "", stored));
    save({});
    save({});

    EXPECT_EQ(saves.size(), 1u);
    EXPECT_TRUE(list.isSaving());
}

// After forget() a late successful answer neither fills the list nor runs the load's callback.
TEST_F(WholeListTest, aLoadAnsweredAfterLeavingNoLongerCounts)
{
    list.load([this](const QString &failure) { failures << failure; });
    list.forget();
    loads.back()(answer("1", "", stored));

    EXPECT_FALSE(list.isLoaded());
    EXPECT_TRUE(list.modelArray.isEmpty());
    EXPECT_TRUE(failures.isEmpty());
}

// A timeout carries no service text, so the reader's fallback is reported, and the loading state
// ends so that another load can start.
TEST_F(WholeListTest, aFailedLoadWithoutTextSaysTheNetworkFailed)
{
    loadWith(net::Reply::failed(net::Reply::Outcome::Timeout));

    EXPECT_EQ(failures, QStringList({"网络异常"}));
    EXPECT_FALSE(list.isLoading());
}

} // namespace
