/*
 * Checks the data behind the fill-in page without showing a page. start() sets the train, the code
 * and the trip nature, and apply() takes the service reply; after that the ticket kind, the
 * payment, the remarks and the travellers can change. The travellers live in the form, and
 * changing them there updates the fees in the order. In the end firstGap() names the first thing
 * that stops the order, and cacheParams() builds the request from the same state.
 */
#include "train/TrainFillIn.h"

#include "support/CoreFixture.h"

#include <QJsonArray>

using booking::Kind;
using train::TrainFillIn;

namespace {

class TrainFillInTest : public CoreFixture
{
protected:
    static trainPayType_Model pay(const QString &name, const QString &payer, const QString &id)
    {
        trainPayType_Model out;
        out.PT_NAME = name;
        out.PT_G_OR_S = payer;
        out.PT_RE_ID = id;
        return out;
    }

    // The train reply: a booker with a contact record, "Is_Check", two
    // company and one personal payment type, two ticket kinds.
    static train::OrderData reply(std::optional<QString> isCheck = QStringLiteral("1"), bool withLink = true)
    {
        train::OrderData data;
        data.journey.number = "G1";
        data.journey.F_name = "北京南";
        data.journey.T_name = "上海虹桥";
        data.journey.F_time = "07:00";
        data.journey.T_time = "11:30";
        data.journey.IDATE = "2027-05-08";
        data.journey.duration = "270";
        data.booker.User_Name = "李雷";
        data.booker.User_ID = "E-1";
        data.booker.User_Type = "身份证";
        data.booker.User_No = "110101199001011234";
        data.booker.Org_Name = "研发部";
        data.booker.Org_Id = "ORG-1";
        // Without the contact record customerLink stays unset, which isn't the same as a record
        // with empty fields.
        if (withLink)
            data.customerLink =
                QJsonObject{{"SL_PHONE", "13911110101"}, {"SL_EMAIL", "l@x.example"}, {"SL_NAME", "LL"}};
        data.isCheck = isCheck;
        // The personal type stands between the two company types, so a test sees that filtering
        // keeps the remaining ones in order.
        data.payTypes = {pay("网上支付", "公司支付", "R1"), pay("个人网付", "个人支付", "R3"),
                         pay("预付款", "公司支付", "R2")};
        // The last field is the number of tickets left. The first kind has 3, and "abc" holds no
        // digits, so the second counts as having none.
        data.seats = train::readSeatKinds("O,二等座,553.5,3|M,一等座,933,abc", "5");
        return data;
    }

    std::unique_ptr<TrainFillIn> make(bool business, const train::OrderData &data = reply())
    {
        auto fill = std::make_unique<TrainFillIn>();
        // start() comes first, because the trip nature it takes decides how the reply's payment
        // types and approval flag are used.
        fill->start("G1", "TQ7", business);
        fill->apply({net::Outcome::Succeeded, QString(), data});
        return fill;
    }

    static QList<Kind> kinds(const TrainFillIn &fill)
    {
        QList<Kind> out;
        // The loop stops at the number of sections shown, so the result is what a user would see,
        // from top to bottom.
        for (int i = 0; i < fill.sectionsShown(); ++i)
            out << fill.form()->section(i)->kind;
        return out;
    }

    static QVariantMap traveller(const QString &name, const QString &id)
    {
        // There is no USER_PHONE here, unlike for the booker, so such a traveller is sent with an
        // empty phone.
        return {{"userName", name}, {"userID", id}, {"userNo", "X1"}, {"userType", "护照"}};
    }
};

TEST_F(TrainFillInTest, SectionsFollowTheApprovalFlagAndTripNature)
{
    struct Case
    {
        bool business;
        std::optional<QString> isCheck;
        bool shown;
        std::optional<QString> sent;
    };
    // Approval shows for a business trip with the flag "1". A private trip turns a "1" from the
    // service into "0", and a reply without the flag leaves the key out instead of sending "0".
    const Case cases[] = {
        {true, QStringLiteral("1"), true, QStringLiteral("1")},
        {true, QStringLiteral("0"), false, QStringLiteral("0")},
        {false, QStringLiteral("1"), false, QStringLiteral("0")},
        {true, std::nullopt, false, std::nullopt},
    };
    const QList<Kind> plain{Kind::Train, Kind::Seat, Kind::Traveller, Kind::Contact, Kind::OrderRemark, Kind::Payment};
    // The two approval sections sit in the middle, so the positions of the sections after them
    // shift; comparing kinds catches a wrong order as well as a wrong count.
    const QList<Kind> checked{Kind::Train,      Kind::Seat,        Kind::Traveller, Kind::Contact,
                              Kind::Department, Kind::OrderRemark, Kind::Message,   Kind::Payment};
    for (const Case &c : cases) {
        const auto fill = make(c.business, reply(c.isCheck));
        EXPECT_EQ(fill->approvalShown(), c.shown);
        EXPECT_EQ(kinds(*fill), c.shown ? checked : plain);
        if (c.sent)
            EXPECT_EQ(fill->params().value("Is_Check").toString(), *c.sent);
        else
            EXPECT_FALSE(fill->params().contains("Is_Check"));
    }
}

TEST_F(TrainFillInTest, BeforeTheReplyOnlyTheStartingKeysAreThere)
{
    TrainFillIn fill;
    fill.start("G1", "TQ7", true);
    // An empty result adds nothing: the two objects keep what start() put there, and there is no
    // traveller yet.
    fill.apply({});
    EXPECT_EQ(fill.order(), (QJsonObject{{"TR_NUMBER", "G1"}, {"TR_CONTENT", ""}}));
    EXPECT_EQ(fill.params(), (QJsonObject{{"CODE", "TQ7"}, {"SEAT", "G1"}, {"Check_Content", ""}}));
    EXPECT_EQ(fill.totalText(), "总金额 ¥0.0");
    EXPECT_EQ(kinds(fill).size(), 6);
    EXPECT_TRUE(fill.form()->travellers().isEmpty());
}

TEST_F(TrainFillInTest, ReplyFillsTheOrderTheBookerAndTheDefaultPayment)
{
    const auto fill = make(true);
    const QJsonObject order = fill->order();
    // The whole object is compared, so an extra key fails too. No fee keys are there, because no
    // ticket kind has been chosen. TR_LINK_NAME is the booker's own name; the contact record's
    // "LL" goes to the traveller's otherName.
    const QJsonObject expected{{"TR_NUMBER", "G1"},
                               {"TR_CONTENT", ""},
                               {"TR_DURATION", "270"},
                               {"TR_FDATE", "2027-05-08"},
                               {"TR_FNAME", "北京南"},
                               {"TR_TNAME", "上海虹桥"},
                               {"TR_FTIME", "07:00"},
                               {"TR_TTIME", "11:30"},
                               {"TR_LINK_NAME", "李雷"},
                               {"TR_LINK_PHONE", "13911110101"},
                               {"TR_LINK_EMAIL", "l@x.example"},
                               {"TR_PAY_MENTT", "网上支付"},
                               {"TR_PAY_MENT_ID", "R1"},
                               {"TR_PAY_TYPE", "公司支付"}};
    EXPECT_EQ(order, expected);
    ASSERT_EQ(fill->form()->travellers().size(), 1);
    const QVariantMap booker = fill->form()->travellers().first();
    EXPECT_EQ(booker.value("userName"), "李雷");
    EXPECT_EQ(booker.value("otherName"), "LL");
    EXPECT_EQ(booker.value("USER_PHONE"), "13911110101");
    EXPECT_EQ(booker.value("orgID"), "ORG-1");
    // The cost centre has its own reply, so it is empty until applyCostCentre() is called.
    EXPECT_EQ(booker.value("orgCenterID"), "");
    // A business trip keeps the two types paid by the company, and the first of them, R1, is
    // already in the order.
    EXPECT_EQ(fill->payNames(), (QStringList{"网上支付", "预付款"}));
    EXPECT_EQ(fill->contactPhone(), "13911110101");
    EXPECT_EQ(fill->departmentId(), "ORG-1");

    // Choosing by name has to change both the id in the order and the text in the form.
    fill->choosePayment("预付款");
    EXPECT_EQ(fill->order().value("TR_PAY_MENT_ID"), "R2");
    EXPECT_EQ(fill->form()->value(Kind::Payment), "预付款");
}

TEST_F(TrainFillInTest, PrivateTripsOfferPersonalPaymentAndNoLinkLeavesNoLinkKeys)
{
    const auto fill = make(false, reply(QStringLiteral("1"), false));
    EXPECT_EQ(fill->payNames(), QStringList{"个人网付"});
    EXPECT_EQ(fill->order().value("TR_PAY_TYPE"), "个人支付");
    // The order leaves both keys out when there is no contact record, while the traveller's
    // otherName is there as an empty text.
    EXPECT_FALSE(fill->order().contains("TR_LINK_PHONE"));
    EXPECT_FALSE(fill->order().contains("TR_LINK_EMAIL"));
    EXPECT_EQ(fill->form()->travellers().first().value("otherName"), "");
}

TEST_F(TrainFillInTest, TotalsFollowTheKindAndTheTravellers)
{
    const auto fill = make(true);
    QStringList shown;
    QObject::connect(fill.get(), &TrainFillIn::totalChanged, [&](const QString &text) { shown << text; });
    fill->form()->setTravellers({traveller("A", "E-1"), traveller("B", "E-2")});
    // Travellers without a ticket kind give no fees and no signal; the list checked at the end
    // starts with the first real total.
    EXPECT_FALSE(fill->order().contains("TR_FEE"));
    fill->chooseSeat(0);
    // Two tickets at 553.5 make 1107.0, two fees of 5 make 10.0, and together they are 1117.0.
    EXPECT_EQ(fill->order().value("TR_FEE"), "1107.0");
    EXPECT_EQ(fill->order().value("TR_SERVICE_FEE"), "10.0");
    EXPECT_EQ(fill->order().value("TR_SHOULD_FEE"), "1117.0");
    EXPECT_EQ(fill->totalText(), "总金额 ¥1117.0");
    // Removing a traveller from the form is enough to work out the fees again, here for one
    // ticket: 553.5, 5.0 and 558.5.
    fill->form()->removeTraveller(1);
    EXPECT_EQ(fill->order().value("TR_FEE"), "553.5");
    EXPECT_EQ(fill->order().value("TR_SERVICE_FEE"), "5.0");
    EXPECT_EQ(fill->order().value("TR_SHOULD_FEE"), "558.5");
    EXPECT_EQ(shown, (QStringList{"总金额 ¥1117.0", "总金额 ¥558.5"}));
}

TEST_F(TrainFillInTest, ChecksStopTheOrderInTheirOrder)
{
    struct Case
    {
        const char *what;
        bool business;
        int seat;
        int travellers;
        bool payTypes;
        std::optional<QString> approvers;
        std::optional<QString> gap;
    };
    const std::optional<QString> none;
    // The first rows lack several things at once, so they also fix the order of the checks: ticket
    // kind, traveller, tickets left, payment type, approvers. A seat of -1 means that none was
    // chosen. Three travellers still fit the 3 tickets left, and the fourth is one too many.
    const Case cases[] = {
        {"no kind", true, -1, 0, false, none, "请选择车票"},
        {"no traveller", true, 0, 0, false, none, "请选择乘车人"},
        {"three left, three travellers", true, 0, 3, true, none, none},
        {"three left, four travellers", true, 0, 4, true, none, "余票不足"},
        {"no digits left", true, 1, 1, true, none, "余票不足"},
        {"no payment type", true, 0, 1, false, none, "请选择支付方式"},
        {"business without approvers", true, 0, 1, true, QStringLiteral("当前部门没有审批人,请重新选择"),
         "当前部门没有审批人,请重新选择"},
        {"business with a level unchosen", true, 0, 1, true, QStringLiteral("请选择审批人"), "请选择审批人"},
        {"private skips the approvers", false, 0, 1, true, QStringLiteral("请选择审批人"), none},
    };
    for (const Case &c : cases) {
        // With the flag "0" no approval is shown, yet a business trip still stops at the
        // approvers.
        train::OrderData data = reply(QStringLiteral("0"));
        if (!c.payTypes)
            data.payTypes.clear();
        const auto fill = make(c.business, data);
        // The text comes from outside and is handed back unchanged by firstGap() when nothing
        // earlier is missing.
        fill->setApproverStop(c.approvers);
        QList<QVariantMap> travellers;
        for (int i = 0; i < c.travellers; ++i)
            travellers << traveller(QStringLiteral("T%1").arg(i), QStringLiteral("E-%1").arg(i));
        // Setting the travellers after make() replaces the booker whom the reply had put in, so
        // the count is exactly the case's own, zero included.
        fill->form()->setTravellers(travellers);
        fill->chooseSeat(c.seat);
        EXPECT_EQ(fill->firstGap(), c.gap) << c.what;
    }
}

TEST_F(TrainFillInTest, CacheParamsCarryTheOrderPassengersAndApprovers)
{
    const auto fill = make(true);
    fill->form()->setTravellers({fill->form()->travellers().first(), traveller("韩梅梅", "E-2")});
    fill->chooseSeat(0);
    fill->setApproverRemark("请批");
    fill->setProviderRemark("靠窗");
    const QJsonArray approvers{QJsonObject{{"ORG_CHECKUSER", "U9"}}};
    const QJsonObject params = fill->cacheParams(approvers);
    EXPECT_EQ(params.value("CODE"), "TQ7");
    EXPECT_EQ(params.value("SEAT"), "G1");
    EXPECT_EQ(params.value("Is_Check"), "1");
    EXPECT_EQ(params.value("Check_Content"), "请批");
    EXPECT_EQ(params.value("Sys_Org_Check").toArray(), approvers);
    EXPECT_EQ(params.value("Sys_Train_Order").toObject().value("TR_CONTENT"), "靠窗");
    const QJsonArray passengers = params.value("Sys_Train_Passengers").toArray();
    ASSERT_EQ(passengers.size(), 2);
    // Price and service fee are those of one ticket, written as the reply had them, while
    // TP_PE_SHOULD_FEE is the total for both passengers and stands on each. TP_SEATTYPE is the
    // first field of the ticket kind, and TP_COST_ID is empty because no cost centre was applied.
    const QJsonObject first{{"TP_PE_PHONE", "13911110101"}, {"TP_USER_ID", "E-1"},  {"TP_PE_NO", "110101199001011234"},
                            {"TP_PE_CLASS", "身份证"},      {"TP_COST_ID", ""},     {"TP_PE_NAME", "李雷"},
                            {"TP_ORG_ID", "ORG-1"},         {"TP_PE_TYPE", "成人"}, {"TP_PROJECT_NO", ""},
                            {"TP_PE_SERVICE_FEE", "5"},     {"TP_PRICE", "553.5"},  {"TP_PE_SHOULD_FEE", "1117.0"},
                            {"TP_SEATNAME", "二等座"},      {"TP_SEATTYPE", "O"}};
    EXPECT_EQ(passengers.at(0).toObject(), first);
    EXPECT_EQ(passengers.at(1).toObject().value("TP_PE_NAME"), "韩梅梅");
    EXPECT_EQ(passengers.at(1).toObject().value("TP_PE_PHONE"), "");
    EXPECT_EQ(passengers.at(1).toObject().value("TP_PE_SHOULD_FEE"), "1117.0");

    // A second tap replaces what the first built.
    fill->form()->removeTraveller(1);
    EXPECT_EQ(fill->cacheParams({}).value("Sys_Train_Passengers").toArray().size(), 1);
}

TEST_F(TrainFillInTest, CostCentreGoesToTheBookersOwnEntry)
{
    const auto fill = make(true);
    // The booker is put second, so the cost centre has to find the entry by its user id E-1 and
    // not by its position.
    QList<QVariantMap> travellers{traveller("韩梅梅", "E-2"), fill->form()->travellers().first()};
    fill->form()->setTravellers(travellers);
    fill->applyCostCentre({"CC-1", "研发中心"});
    // toString() reads a missing key and an empty value alike, so either is accepted for the other
    // traveller.
    EXPECT_EQ(fill->form()->travellers().at(0).value("orgCenterID").toString(), "");
    EXPECT_EQ(fill->form()->travellers().at(1).value("orgCenterID"), "CC-1");
    EXPECT_EQ(fill->form()->travellers().at(1).value("orgConstcentName"), "研发中心");

    // With the booker gone, nobody matches and the cost centre is dropped; it must not move to the
    // traveller who is left.
    fill->form()->removeTraveller(1);
    fill->applyCostCentre({"CC-2", "市场中心"});
    EXPECT_EQ(fill->form()->travellers().at(0).value("orgCenterID").toString(), "");
}

} // namespace
