/*
 * Checks how SampleService answers requests sent to "InternationalApp": the paged list, an
 * application's detail and the adding of a new one. The tests go through call(), which wraps a
 * function name and its parameters in the request envelope, and ret(), which unwraps the result.
 * googletest builds a new fixture for each test, so an application added in one goes into that
 * test's own service object.
 */
#include "SampleService.h"

#include <QJsonArray>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class InternationalSamplesTest : public testing::Test
{
protected:
    QJsonObject call(const QString &fun, const QJsonObject &params)
    {
        return service.reply("InternationalApp", {{"Right_ID", "u"}, {"FunName", fun}, {"Params", params}});
    }
    // A reply without an object under "RET" gives an empty object here, so later lookups yield
    // empty strings and a comparison fails instead of the program.
    static QJsonObject ret(const QJsonObject &reply) { return reply.value("RET").toObject(); }
    // Numbers travel as strings and pages count from 1: with six to a page, page 2 begins at the
    // seventh record.
    QJsonObject page(int index)
    {
        return ret(call("Get_Order_DataList", {{"Page_Index", QString::number(index)}, {"Page_Count", "6"}}));
    }
    static QStringList ids(const QJsonObject &pageRet)
    {
        QStringList out;
        for (const QJsonValue &apply : pageRet.value("Sys_InternationalApply").toArray())
            out << apply.toObject().value("IA_ID").toString();
        return out;
    }

    SampleService service{SAMPLE_DATA_DIR};
};

TEST_F(InternationalSamplesTest, theSamplesComeInPagesOfSix)
{
    const QJsonObject first = page(1);
    const QJsonObject second = page(2);
    // "Record_Count" is the size of the whole list, not of the page: 8 samples fill page 1 with 6,
    // leave 2 for page 2 and none for page 3.
    EXPECT_EQ(first.value("Record_Count").toString(), "8");
    EXPECT_EQ(ids(first).size(), 6);
    EXPECT_EQ(ids(second).size(), 2);
    EXPECT_TRUE(ids(page(3)).isEmpty());
}

TEST_F(InternationalSamplesTest, theSamplesCoverBothTripsThreeStatesAndUpToThreeTravellers)
{
    QSet<QString> trips, states;
    QSet<qsizetype> travellers;
    // Two pages of six cover the 8 samples; with more than 12, this loop would miss some.
    for (int index : {1, 2})
        for (const QJsonValue &value : page(index).value("Sys_InternationalApply").toArray()) {
            const QJsonObject apply = value.toObject();
            trips << apply.value("IA_AIRTYPE").toString();
            states << apply.value("IA_STATES").toString();
            travellers << apply.value("oSys_International_PassengersList").toArray().size();
        }
    EXPECT_EQ(trips, (QSet<QString>{"1", "2"}));
    EXPECT_EQ(states.size(), 3);
    EXPECT_EQ(travellers, (QSet<qsizetype>{0, 1, 2, 3}));
}

TEST_F(InternationalSamplesTest, aNewApplicationIsKeptFirstAndReadBackByItsIdentifier)
{
    // The identifiers and the state go in blank; the service has to fill them in before the
    // application is read back.
    const QJsonObject apply{{"IA_AIRTYPE", "2"}, {"IA_SCITYNAME", "北京"}, {"IA_ECITYNAME", "东京"}, {"IA_GUIDID", ""},
                            {"IA_ID", ""},       {"IA_STATES", ""}};
    const QJsonArray passengers{QJsonObject{{"IP_PENAME", "LI LEI"}, {"IP_UID", "E-0061-0101"}}};
    const QJsonObject added =
        call("Add_Order_Data", {{"Sys_InternationalApply", apply}, {"Sys_International_Passengers", passengers}});
    ASSERT_EQ(added.value("FAG").toString(), "1");
    // The identifier returned is the "IA_GUIDID", which Get_Order_Detail looks up by; "IA_ID" is a
    // second one, by which list rows are compared.
    const QString id = ret(added).value("DATA").toString();
    ASSERT_FALSE(id.isEmpty());

    const QJsonObject detail = ret(call("Get_Order_Detail", {{"DATA", id}}));
    const QJsonObject kept = detail.value("Sys_InternationalApply").toObject();
    EXPECT_EQ(kept.value("IA_GUIDID").toString(), id);
    EXPECT_FALSE(kept.value("IA_ID").toString().isEmpty());
    EXPECT_FALSE(kept.value("IA_OPSTIME").toString().isEmpty());
    EXPECT_EQ(kept.value("IA_STATES").toString(), "新申请");
    EXPECT_EQ(kept.value("IA_ECITYNAME").toString(), "东京");
    EXPECT_EQ(detail.value("Sys_International_Passengers").toArray(), passengers);

    const QJsonObject first = page(1);
    EXPECT_EQ(first.value("Record_Count").toString(), "9");
    EXPECT_EQ(ids(first).first(), kept.value("IA_ID").toString());
}

TEST_F(InternationalSamplesTest, aListedSampleOpensItsDetail)
{
    const QJsonObject listed = page(1).value("Sys_InternationalApply").toArray().at(2).toObject();
    const QJsonObject detail = ret(call("Get_Order_Detail", {{"DATA", listed.value("IA_GUIDID").toString()}}));
    EXPECT_EQ(detail.value("Sys_InternationalApply").toObject().value("IA_ID"), listed.value("IA_ID"));
    EXPECT_EQ(detail.value("Sys_International_Passengers"), listed.value("oSys_International_PassengersList"));
}

TEST_F(InternationalSamplesTest, anUnknownIdentifierIsRefused)
{
    EXPECT_EQ(call("Get_Order_Detail", {{"DATA", "nope"}}).value("FAG").toString(), "0");
}

} // namespace
