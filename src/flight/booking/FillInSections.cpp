/*
 * Builds the flight order's form from a snapshot of the set-up: makeupForm puts in the signed-in
 * user as the one traveller, then the sections that makeupDataSource returns. Trip type, approval,
 * company flags and customer roles decide which rows appear and which must be filled, and the
 * order of appending is the order on the page. The functions change no state of their own, so the
 * same snapshot gives the same sections. The money helpers work in two stages: legSum prices one
 * leg for one person, and totalText multiplies the legs' sum by the travellers and adds the
 * insurance.
 */
#include "FillInSections.h"

namespace flightbooking {

using booking::FormRow;
using booking::FormSection;
using booking::Gap;
using booking::Kind;

namespace {

const QString Unchosen = QStringLiteral("请选择原因");
// A caption the company marks: a reason, a remark it asks for, the payment.
const QString Marked = QStringLiteral("#FF0000");

// Flags come as text. "1" and " 2 " are on; "0", an empty text and anything that is not a whole
// number are off, because toInt then gives 0.
bool on(const QString &flag)
{
    return flag.trimmed().toInt() != 0;
}

// Fields not passed in, such as required and gap, keep FormRow's defaults until the caller sets
// them.
FormRow row(Kind kind, const QString &title, const QString &image, const QString &key)
{
    FormRow made;
    made.kind = kind;
    made.title = title;
    made.image = image;
    made.key = key;
    return made;
}

// A reason row: asked when required, its message shown with section 5; its
// caption always marked, a chosen "…/其它" shown without it but for the
// advance-booking reason.
FormRow reasonRow(Kind kind, const QString &title, const QString &key, bool required, const QString &message)
{
    FormRow made = row(kind, title, QStringLiteral("ico_reason"), key);
    made.placeholder = Unchosen;
    made.required = required;
    made.gap = Gap{message, 5};
    made.titleColor = Marked;
    made.hidesOther = kind != Kind::AdvanceReason;
    return made;
}

// The section takes its kind from its row, so code that looks at the section's kind, as FillInRows
// does for the contact, finds the right one.
FormSection single(const FormRow &row)
{
    return FormSection{row.kind, FormSection::Header::None, {row}};
}

} // namespace

QVariantMap signedInTraveller(const AP_Get_OrderModel &order, const QString &userName)
{
    // Insurance copies start as the text "0"; totalText converts them to numbers when it adds them
    // up.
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
    // These keys go in empty so that the map has its full set from the start.
    // FillInSetup::httpUserNameID later fills some of them, such as email and orgID.
    for (const char *key : {"email", "orgID", "orgCenterID", "CenterName", "PE_AREA", "PE_PROJECTNO", "PE_DBI",
                            "PE_UATP_CARDTIME", "PE_CHECKUSER", "PE_UATP_CARDNO", "PE_TRAVEL_NO"})
        row.insert(QString::fromLatin1(key), QString());
    return row;
}

// Required from the start because it is added for a non-zero verdict.
// FillInSetup::userRight_User_Seat can add the same section later, and lifts the requirement when
// the verdict is 0 again.
FormSection cabinLimitReason()
{
    return single(reasonRow(Kind::CabinLimitReason, QStringLiteral("未接受舱位限制原因"),
                            QStringLiteral("ORDER_NSAILTYPE"), true, QStringLiteral("请选择未接受舱位限制原因")));
}

QList<FormSection> makeupDataSource(const FillInState &state)
{
    const bool business = !state.privateTrip;
    const bool check = state.order.needsApproval();
    // Without a rule record default-made flags stand in, so the tests below need no separate case
    // for it.
    const AP_IsShowIsWriteModel flags = state.flags.value_or(AP_IsShowIsWriteModel{});

    QList<FormSection> sections;
    FormSection legs{Kind::Leg, FormSection::Header::None, {}};
    // One row a leg, without text: FillInRows draws the leg from the set-up's list by row index,
    // so the two counts must agree.
    for (int i = 0; i < state.header.size(); ++i)
        legs.rows << row(Kind::Leg, QString(), QString(), QString());
    sections << legs;
    // No rows are listed here, since the form gets its travellers separately through
    // setTravellers.
    sections << FormSection{Kind::Traveller, FormSection::Header::Travellers, {}};
    FormRow contact =
        row(Kind::Contact, QStringLiteral("联系手机"), QStringLiteral("ico_tel"), QStringLiteral("OL_PHONE"));
    contact.value = state.order.Link_User;
    sections << single(contact);
    if (business && check) {
        FormRow department = row(Kind::Department, QStringLiteral("审批部门"), QStringLiteral("kongbai_18x18dp"),
                                 QStringLiteral("Sys_Org_Check"));
        department.value = state.order.Org_Name;
        sections << FormSection{Kind::Department, FormSection::Header::Approval, {department}};
    }

    // Up to three rows share this section, depending on approval and the company's flags.
    FormSection remarks{Kind::Message, FormSection::Header::None, {}};
    if (business && check) {
        FormRow message = row(Kind::Message, QStringLiteral("给审批部门留言"), QStringLiteral("ico_check_remark"),
                              QStringLiteral("Check_Content"));
        message.placeholder = QStringLiteral("请输入留言");
        remarks.rows << message;
    }
    // Either flag brings the row up, so a remark that must be written shows even when its show
    // flag is off. This holds for private trips too, where the remark can still be required.
    if (on(flags.Is_Show_Order_Content) || on(flags.Is_Write_Order_Content)) {
        FormRow remark = row(Kind::OrderRemark, QStringLiteral("订单备注"), QStringLiteral("ico_service_remark"),
                             QStringLiteral("ORDER_CONTENT"));
        remark.placeholder = Unchosen;
        remark.required = on(flags.Is_Write_Order_Content);
        remark.gap = Gap{QStringLiteral("请选择订单备注"), 4};
        if (remark.required)
            remark.titleColor = Marked;
        remarks.rows << remark;
    }
    if (on(flags.Is_Show_TRAVELCONTENT) || on(flags.Is_Write_TRAVELCONTENT)) {
        FormRow matter = row(Kind::TravelMatter, QStringLiteral("差旅事项说明"), QStringLiteral("ico_shixiang"),
                             QStringLiteral("ORDER_TRAVELCONTENT"));
        matter.placeholder = QStringLiteral("请选择说明");
        // Unlike the order remark, this is not required on a private trip: with the write flag on,
        // the row appears there but stays optional and unmarked.
        matter.required = business && on(flags.Is_Write_TRAVELCONTENT);
        matter.gap = Gap{QStringLiteral("请选择差旅事项说明"), 4};
        if (matter.required)
            matter.titleColor = Marked;
        remarks.rows << matter;
    }
    if (!remarks.rows.isEmpty()) {
        // The section takes the kind of whichever row came first: a private trip with just the
        // travel matter gets TravelMatter. With no rows the section is left out.
        remarks.kind = remarks.rows.first().kind;
        sections << remarks;
    }

    // For the flagged reasons the show flag decides whether the row appears, and the write flag
    // whether it must be answered. A write flag without its show flag has no effect here, unlike
    // in the remarks above.
    if (business && on(flags.Is_Show_AccpectContent))
        sections << single(reasonRow(Kind::AdvanceReason, QStringLiteral("未按规定天数提前预定原因"),
                                     QStringLiteral("ORDER_NDPCONTENT"), on(flags.Is_Write_AccpectContent),
                                     QStringLiteral("请选择未按规定天数提前预定原因")));
    if (business && state.rightUserSeat != 0)
        sections << cabinLimitReason();
    if (business && on(flags.Is_Show_LowerPrice))
        sections << single(reasonRow(Kind::LowestFareReason, QStringLiteral("未选最低票价原因"),
                                     QStringLiteral("ORDER_NPTYPE"), on(flags.Is_Write_LowerPrice),
                                     QStringLiteral("请输入未选最低价原因")));
    if (business && on(flags.Is_Show_AllPrice))
        sections << single(reasonRow(
            Kind::FullFareReason,
            state.fullFareAbove80 ? QStringLiteral("请选择高于8折机票原因") : QStringLiteral("选择全价票原因"),
            QStringLiteral("ORDER_APTYPE"), on(flags.Is_Write_AllPrice),
            state.fullFareAbove80 ? QStringLiteral("选择高于8折票的原因") : QStringLiteral("选择全价票原因")));
    if (business && !state.noAuthorisationNo) {
        FormRow number = row(Kind::AuthorisationNumber, QStringLiteral("差旅授权号"), QStringLiteral("ico_reason"),
                             QStringLiteral("ORDER_TRAVELNO"));
        number.hint = QStringLiteral("请输入差旅授权号");
        number.valueColor = QStringLiteral("#6d6d6d");
        if (state.fullFareAbove80)
            number.titleColor = Marked;
        number.required = state.authorisationAsked;
        // Only the length is checked, not the characters: "A1234" passes and "A123" does not,
        // while "后补" passes as an exact match.
        number.accepts = [](const QString &value) { return value == QStringLiteral("后补") || value.size() == 5; };
        number.gap = Gap{QStringLiteral("差旅授权号必须是五位,可以填写后补！"), 5};
        sections << single(number);
    }
    // No payment type for this kind of trip means no row. A private trip shows a fixed text;
    // otherwise the first type in the list is preselected.
    if (!state.payArray.isEmpty()) {
        FormRow payment = row(Kind::Payment, QStringLiteral("支付方式"), QStringLiteral("icon_selectpay"),
                              QStringLiteral("ORDER_SUBPMTYPE"));
        payment.value = state.privateTrip ? QStringLiteral("网上支付") : state.payArray.first().PT_NAME;
        payment.titleColor = Marked;
        sections << single(payment);
    }
    return sections;
}

// Calling this again puts the signed-in user back as the one traveller, so travellers chosen in
// the meantime would have to be set afterwards.
void makeupForm(const FillInState &state, booking::OrderForm &form)
{
    form.setTravellers({signedInTraveller(state.order, state.userName)});
    form.setSections(makeupDataSource(state));
}

// Text that is not a number counts as 0. Parts of 500, 50, 30 and 10 give 590.
double legSum(const AP_Obj_H_SeatListModel &leg)
{
    return leg.price.toDouble() + leg.f13.toDouble() + leg.f14.toDouble() + leg.Service_Money_Fee.toDouble();
}

// totalPrice is one traveller's sum over the legs. Two travellers at 590 with three copies between
// them give 30 * 3 + 2 * 590 = 1270, shown as "总金额¥1270.00". A traveller without the copy keys
// adds no insurance.
QString totalText(const QList<QVariantMap> &travellers, double totalPrice)
{
    int copies = 0;
    for (const QVariantMap &row : travellers)
        copies += row.value("userGO").toString().toInt() + row.value("userTO").toString().toInt();
    const double total = 30.0 * copies + travellers.size() * totalPrice;
    return QStringLiteral("总金额¥%1").arg(total, 0, 'f', 2);
}

// Four characters or fewer come back unchanged; "123456789" becomes "12345****".
QString stringNSMakeRange(const QString &text)
{
    if (text.size() <= 4)
        return text;
    return text.left(text.size() - 4) + QStringLiteral("****");
}

} // namespace flightbooking
