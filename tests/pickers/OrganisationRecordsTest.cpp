/*
 * Reads one JSON approval step into several record classes and writes records back, to show that
 * each class takes only the keys it declares. Numbers become text on the way in. A key missing
 * from the JSON leaves a null string, which is left out again when the record is written.
 */
#include "pickers/AP_ORG_NAMEmodel.h"
#include "pickers/Check_ExModel.h"
#include "pickers/Sys_Order_Check_ExModel.h"
#include "pickers/Train_OrderCheck_EXModel.h"
#include "pickers/approInforModel.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A step with more keys than Check_ExModel declares, a number among the texts and a key that none
// of the tests reads.
QJsonObject step()
{
    return {{"CHECKEX_USER_NAME", "王芳"}, {"CHECKEX_INDEX", 2},  {"CHECKEX_STATES", "1"},
            {"CHECKEX_HF_CONTENT", "1"},   {"CHECK_ID", "S-1"},   {"CHECKEX_HF_TIME", "2026-12-01 10:20:30"},
            {"CHECKEX_USER", "U-7"},       {"UNKNOWN", "ignored"}};
}

} // namespace

TEST(OrganisationRecords, EachClassKeepsItsOwnKeys)
{
    const auto approver = net::recordFrom<Check_ExModel>(step());
    EXPECT_EQ(approver.CHECKEX_USER_NAME, "王芳");
    EXPECT_EQ(approver.CHECKEX_INDEX, "2"); // numbers read as text
    const QJsonObject back = net::dictionaryFrom(approver);
    // QJsonObject returns its keys sorted, so the order here is alphabetical and not that of
    // declaration.
    EXPECT_EQ(back.keys(), QStringList({"CHECKEX_INDEX", "CHECKEX_USER_NAME"}));

    const auto full = net::recordFrom<Sys_Order_Check_ExModel>(step());
    EXPECT_EQ(full.CHECK_ID, "S-1");
    const auto train = net::recordFrom<Train_OrderCheck_EXModel>(step());
    // The step carries CHECK_ID but no CHECKEX_ID, and the two names must not stand in for each
    // other. The swapped object below checks the other direction.
    EXPECT_TRUE(train.CHECKEX_ID.isNull());
    QJsonObject withTrainId = step();
    withTrainId.remove("CHECK_ID");
    withTrainId.insert("CHECKEX_ID", "S-2");
    EXPECT_TRUE(net::recordFrom<Sys_Order_Check_ExModel>(withTrainId).CHECK_ID.isNull());
    EXPECT_EQ(net::recordFrom<Train_OrderCheck_EXModel>(withTrainId).CHECKEX_ID, "S-2");
}

TEST(OrganisationRecords, MissingKeysStayAbsent)
{
    const auto approver = net::recordFrom<AP_ORG_NAMEmodel>(QJsonObject{{"ORG_CHECKUSER_NAME", "李雷"}});
    EXPECT_TRUE(approver.ORG_RUL.isNull());
    EXPECT_FALSE(net::dictionaryFrom(approver).contains("ORG_RUL"));
    const auto shown = net::recordFrom<approInforModel>(QJsonObject{{"CHECKEX_HF_CHECK_CONTENT", ""}});
    // The key is present with an empty text, so only emptiness is asked here; the absent key on
    // the next line must give null.
    EXPECT_TRUE(shown.CHECKEX_HF_CHECK_CONTENT.isEmpty());
    EXPECT_TRUE(shown.CHECKEX_USER_NAME.isNull());
}
