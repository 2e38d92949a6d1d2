/*
 * Checks the JSON envelopes that requests are sent in. Parts of a model are optional, and
 * toDictionary writes a key just for those that were set; signedIn also fills Right_ID from the
 * stored session, which the fixture's signIn provides.
 */
#include "support/CoreFixture.h"

#include "net/CodeModel.h"
#include "net/DataBase.h"

#include <QJsonDocument>

namespace {

class CodeModelTest : public CoreFixture
{};

TEST_F(CodeModelTest, OnlyPartsThatAreSetBecomeKeys)
{
    CodeModel model;
    EXPECT_TRUE(model.toDictionary().isEmpty());
    model.FunName = "Get_City";
    model.Params = QJsonObject{};
    EXPECT_EQ(model.toDictionary().keys(), (QStringList{"FunName", "Params"}));
    // An empty text is still a set value, so the key must appear; leaving the part unset is what
    // keeps it out.
    model.Right_ID = "";
    model.Version = "2.0.0";
    const QJsonObject dic = model.toDictionary();
    EXPECT_EQ(dic.value("Right_ID").toString(), "");
    EXPECT_TRUE(dic.contains("Right_ID"));
    EXPECT_EQ(dic.value("Version").toString(), "2.0.0");
    EXPECT_FALSE(dic.value("Params").toObject().contains("Version"));
}

TEST_F(CodeModelTest, SignedInEnvelopeCarriesTheStoredIdentifier)
{
    // Before any sign-in the identifier is an empty text, not an error.
    EXPECT_EQ(CodeModel::signedIn("Get_User").toDictionary().value("Right_ID").toString(), "");
    signIn("U-42", "0061");
    const QJsonObject dic = CodeModel::signedIn("Get_User", {{"A", "1"}}).toDictionary();
    EXPECT_EQ(dic.value("Right_ID").toString(), "U-42");
    EXPECT_EQ(dic.value("Params").toObject().value("A").toString(), "1");
}

TEST_F(CodeModelTest, LoginEnvelopeHasNoRightIdAndLeavesUnsetParamsOut)
{
    loginModel params;
    params.CODE = "0061";
    params.NAME = "demo";
    params.PW = "secret";
    logRequest request;
    request.FunName = "Login_Ops";
    request.Params = params;
    const QJsonObject dic = request.toDictionary();
    EXPECT_FALSE(dic.contains("Right_ID"));
    EXPECT_EQ(dic.value("FunName").toString(), "Login_Ops");
    // The parameters follow the same rule as the envelope: just the three fields assigned above
    // become keys.
    EXPECT_EQ(dic.value("Params").toObject().keys(), (QStringList{"CODE", "NAME", "PW"}));
}

} // namespace
