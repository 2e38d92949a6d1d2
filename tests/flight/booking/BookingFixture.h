/*
 * Signs a user in for the flight booking screens and builds the JSON replies the pages are fed.
 * The builders agree on their ids: U-1001 is the user signed in, the one ordering and a known
 * passenger, and ORG-3 is that passenger's organisation and the one with an approver. Two helpers
 * queue the six replies of a business trip's set-up, either all good or with one step replaced.
 * The names of the functions requested then show how far a page got.
 */
#pragma once

#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include "platform/Preferences.h"

#include <QJsonArray>
#include <QJsonObject>

// Screen tests of the flight booking: a signed-in user, a search code and
// the replies of a business trip with approval.
class BookingTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1001");
        prefs().setString("CODE", "S-9");
        prefs().setString("publiLabel", "0");
    }

public:
    static platform::Preferences &prefs() { return platform::Preferences::standard(); }

    // Prices and fees are strings, like the other values. Carrier and date are fixed, so two legs
    // made here fall on the same day and differ only in what is passed in.
    static QJsonObject leg(const QString &key, const QString &price, const QString &f13 = "50",
                           const QString &f14 = "10", const QString &fee = "30")
    {
        return {{"KEY", key},
                {"CA", "CA"},
                {"a2", "国航"},
                {"价格", price},
                {"f13", f13},
                {"f14", f14},
                {"Service_Money_Fee", fee},
                {"h9", "TGX-D"},
                {"起飞日期", "2027-03-01"}};
    }

    static QJsonObject pay(const QString &name, const QString &nature, const QString &id)
    {
        return {{"PT_NAME", name}, {"PT_G_OR_S", nature}, {"PT_RE_ID", id}};
    }

    static QJsonObject user()
    {
        return ret(
            QJsonObject{{"Sys_User_NO", QJsonArray{QJsonObject{{"USER_ID", "U-1001"}, {"USERNO_NAME", "陈思远"}}}},
                        {"Sys_User", QJsonObject{{"USER_EMAIL", "chen@example.com"}}}});
    }

    static QJsonObject order(const QJsonArray &legs = {leg("CA1501", "1000")}, const QString &isCheck = "1")
    {
        // Two payments share a name and differ in nature, RE-1 paid by the company and RE-3
        // personally, so the name alone does not pick one. RE-4 has a nature that is neither.
        return ret(QJsonObject{
            {"User_ID", "U-1001"},
            {"User_Name", "陈思远"},
            {"User_Type", "身份证"},
            {"User_No", "110101198805120017"},
            {"Org_Name", "市场部"},
            {"Link_User", "13800138000"},
            {"Is_Check", isCheck},
            {"Sys_Org_Check", QJsonArray{QJsonObject{{"ORG_ID", "ORG-3"}, {"ORG_CHECKUSER_NAME", "王建国"}}}},
            {"Sys_PayMent",
             QJsonArray{pay("网上支付", "公司支付", "RE-1"), pay("月结", "公司支付", "RE-2"),
                        pay("网上支付", "个人支付", "RE-3"), pay("积分", "其它", "RE-4")}},
            {"Sys_Order_Rule",
             QJsonObject{{"Is_Show_BX", "1"},
                         {"Is_Show_Order_Content", "1"},
                         {"Is_Show_AccpectContent", "1"},
                         {"Is_Show_LowerPrice", "0"},
                         {"Is_Show_AllPrice", "1"}}},
            {"Obj_H_SeatList", legs}});
    }

    // The answer travels in DATA while the "1" beside it stays the same, so verdict("0", text)
    // differs from verdict("1") only in DATA and the error text.
    static QJsonObject verdict(const QString &data, const QString &error = "")
    {
        return ret(QJsonObject{{"DATA", data}}, "1", error);
    }

    static QJsonObject orgs()
    {
        return ret(QJsonObject{{"Sys_Org",
                                QJsonArray{QJsonObject{{"O_ID", "ORG-1"}, {"O_NAME", "总部"}},
                                           QJsonObject{{"O_ID", "ORG-3"}, {"O_NAME", "市场部"}}}}});
    }

    static QJsonObject approvers()
    {
        return ret(QJsonObject{{"Sys_Org_Check",
                                QJsonArray{QJsonObject{{"ORG_ID", "ORG-3"},
                                                       {"ORG_CHECK_NO", "1"},
                                                       {"ORG_CHECKUSER_NAME", "王建国"},
                                                       {"ORG_ISDEFAULT", "1"}}}}});
    }

    // The signed-in user comes second, so a page has to match on USER_UID and not take the first
    // entry, which has no organisation. Sys_User_NO is one string of four parts with commas
    // between them here, where user() gives an array of objects.
    static QJsonObject passengers()
    {
        return ret(QJsonObject{{"Sys_Link_User_Data",
                                QJsonArray{QJsonObject{{"USER_UID", "U-2002"}, {"USER_EMAIL", "li@example.com"}},
                                           QJsonObject{{"USER_UID", "U-1001"},
                                                       {"USER_EMAIL", "chen@example.com"},
                                                       {"USER_ORGID", "ORG-3"},
                                                       {"USER_ORGNAME", "市场部"},
                                                       {"USER_CONSTCENTERID", "CC-7"},
                                                       {"USER_CONSTCENTERNAME", "华东销售"},
                                                       {"USER_PHONE", "13800138000"},
                                                       {"Sys_User_NO", "D-1,陈思远,护照,E12345678"}}}}});
    }

    // Queues a whole business-trip set-up.
    void queueBusinessChain(const QJsonObject &orderReply = order())
    {
        service().queue("App", "Get_User", user());
        service().queue("App", "Get_Order", orderReply);
        service().queue("App", "Right_User_Seat", verdict("1"));
        service().queue("App", "Get_Org_Data", orgs());
        service().queue("App", "Get_Org_Check_Data", approvers());
        service().queue("App", "Get_Passenger_Data", passengers());
    }

    // Queues a whole business-trip set-up in which failingStep answers with reply.
    void queueBusinessChainFailingAt(const QString &failingStep, const QJsonObject &reply)
    {
        const QStringList chain{"Get_User",     "Get_Order",          "Right_User_Seat",
                                "Get_Org_Data", "Get_Org_Check_Data", "Get_Passenger_Data"};
        // Runs parallel to chain, so a step added to one list needs its partner at the same place
        // in the other. With "Get_Org_Data" failing, i = 3 queues reply and the other five stay
        // good; a name not in chain matches nothing and all six are good.
        const QList<QJsonObject> good{user(), order(), verdict("1"), orgs(), approvers(), passengers()};
        for (int i = 0; i < chain.size(); ++i)
            service().queue("App", chain[i], chain[i] == failingStep ? reply : good[i]);
    }

    QStringList funNames() const
    {
        QStringList names;
        // The cast is there because service() is not const; the requests are only read.
        for (const auto &request : const_cast<BookingTest *>(this)->service().requests())
            names << request.funName;
        return names;
    }
};
