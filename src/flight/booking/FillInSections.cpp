#include "FillInSections.h"

namespace fill_in {

namespace {

bool on(const QString &flag)
{
    return flag.toInt() != 0;
}

QVariantMap reasonRow(const QString &title)
{
    return {{"title", title}, {"subTitle", QStringLiteral("请选择原因")}, {"headImg", QStringLiteral("ico_reason")}};
}

} // namespace

QVariantMap signedInTraveller(const AP_Get_OrderModel &order, const QString &userName)
{
    QVariantMap row{{"userName", userName},
                    {"otherName", order.User_Name},
                    {"orgName", order.Org_Name},
                    {"costName", QString()},
                    {"userType", order.User_Type},
                    {"userNo", order.User_No},
                    {"userID", order.User_ID},
                    {"USER_PHONE", order.Link_User},
                    {"userGO", QStringLiteral("0")},
                    {"userTO", QStringLiteral("0")},
                    {"PE_SAFETYCOUNT", QStringLiteral("0")},
                    {"PE_SAFETYPRICE", QStringLiteral("0")}};
    for (const char *key : {"email", "orgID", "orgCenterID", "CenterName", "PE_AREA", "PE_PROJECTNO", "PE_DBI",
                            "PE_UATP_CARDTIME", "PE_CHECKUSER", "PE_UATP_CARDNO", "PE_TRAVEL_NO"})
        row.insert(QString::fromLatin1(key), QString());
    return row;
}

QList<FillInSection> makeupDataSource(const FillInState &state)
{
    const bool business = !state.privateTrip;
    const bool check = state.order.needsApproval();
    const AP_IsShowIsWriteModel flags = state.flags.value_or(AP_IsShowIsWriteModel{});

    QList<FillInSection> sections;
    FillInSection legs{QString(), QStringLiteral("0"), {}};
    for (int i = 0; i < state.header.size(); ++i)
        legs.model << QVariantMap{{"leg", i}};
    sections << legs;
    sections << FillInSection{
        QStringLiteral("1"), QStringLiteral("1"), {signedInTraveller(state.order, state.userName)}};
    sections << FillInSection{QString(),
                              QStringLiteral("2"),
                              {{{"linkerUser", state.order.Link_User}, {"title", QStringLiteral("联系人手机")}}}};
    if (business && check)
        sections << FillInSection{QStringLiteral("2"),
                                  QStringLiteral("3"),
                                  {{{"title", QStringLiteral("审批部门")},
                                    {"O_ID", QString()},
                                    {"subTitle", state.order.Org_Name},
                                    {"number", QStringLiteral("1")}}}};

    FillInSection remarks{QString(), QStringLiteral("4"), {}};
    if (business && check)
        remarks.model << QVariantMap{{"headImg", QStringLiteral("ico_check_remark")},
                                     {"title", QStringLiteral("给审批部门留言")},
                                     {"subTitle", QStringLiteral("请输入留言")}};
    if (on(flags.Is_Show_Order_Content) || on(flags.Is_Write_Order_Content))
        remarks.model << QVariantMap{{"headImg", QStringLiteral("ico_service_remark")},
                                     {"title", QStringLiteral("订单备注")},
                                     {"subTitle", QStringLiteral("请选择原因")}};
    if (on(flags.Is_Show_TRAVELCONTENT) || on(flags.Is_Write_TRAVELCONTENT))
        remarks.model << QVariantMap{{"headImg", QStringLiteral("ico_shixiang")},
                                     {"title", QStringLiteral("差旅事项说明")},
                                     {"subTitle", QStringLiteral("请选择说明")}};
    if (!remarks.model.isEmpty())
        sections << remarks;

    if (business && on(flags.Is_Show_AccpectContent))
        sections << FillInSection{
            QString(), QStringLiteral("5"), {reasonRow(QStringLiteral("未按规定天数提前预定原因"))}};
    if (business && state.rightUserSeat != 0)
        sections << FillInSection{QString(), QStringLiteral("6"), {reasonRow(QStringLiteral("未接受舱位限制原因"))}};
    if (business && on(flags.Is_Show_LowerPrice))
        sections << FillInSection{QString(), QStringLiteral("7"), {reasonRow(QStringLiteral("未选最低票价原因"))}};
    if (business && on(flags.Is_Show_AllPrice))
        sections << FillInSection{QString(),
                                  QStringLiteral("8"),
                                  {reasonRow(state.fullFareAbove80 ? QStringLiteral("请选择高于8折机票原因")
                                                                   : QStringLiteral("选择全价票原因"))}};
    if (business && !state.noAuthorisationNo)
        sections << FillInSection{QString(),
                                  QStringLiteral("9"),
                                  {{{"title", QStringLiteral("差旅授权号")},
                                    {"subTitle", QString()},
                                    {"headImg", QStringLiteral("ico_reason")}}}};
    if (!state.payArray.isEmpty())
        sections << FillInSection{
            QString(),
            QStringLiteral("10"),
            {{{"title", QStringLiteral("支付方式")},
              {"subTitle", state.privateTrip ? QStringLiteral("网上支付") : state.payArray.first().PT_NAME},
              {"headImg", QStringLiteral("icon_selectpay")}}}};
    return sections;
}

bool insertCabinLimitReason(QList<FillInSection> &sections)
{
    int at = int(sections.size());
    for (int i = 0; i < sections.size(); ++i) {
        const int type = sections[i].type.toInt();
        if (type == 6)
            return false;
        if (type > 6) {
            at = i;
            break;
        }
    }
    // The payment section is always last, whatever else is missing.
    sections.insert(at,
                    FillInSection{QString(), QStringLiteral("6"), {reasonRow(QStringLiteral("未接受舱位限制原因"))}});
    return true;
}

double legSum(const AP_Obj_H_SeatListModel &leg)
{
    return leg.price.toDouble() + leg.f13.toDouble() + leg.f14.toDouble() + leg.Service_Money_Fee.toDouble();
}

QString totalText(const QList<QVariantMap> &travellers, double totalPrice)
{
    int copies = 0;
    for (const QVariantMap &row : travellers)
        copies += row.value("userGO").toString().toInt() + row.value("userTO").toString().toInt();
    const double total = 30.0 * copies + travellers.size() * totalPrice;
    return QStringLiteral("总金额¥%1").arg(total, 0, 'f', 2);
}

QString stringNSMakeRange(const QString &text)
{
    if (text.size() <= 4)
        return text;
    return text.left(text.size() - 4) + QStringLiteral("****");
}

} // namespace fill_in
