/*
 * Reads a saved order's reply into typed records, sums its amounts and lays out the sections of
 * the confirm page. fromRet must come first: it rejects an incomplete reply, then fills
 * travellers, legs, approval steps and the four amounts. dateArray later builds the section list
 * from those records and from the raw reply kept in ret, without changing either, so it can be
 * called again with other options. The flags and trip kind in the options decide which of the
 * optional sections appear.
 */
#include "ConfirmOrderSections.h"

#include "net/RecordMapping.h"
#include "ui/TextNumbers.h"

#include <QJsonArray>

namespace {

// Amounts come as texts read in single precision; an unreadable one counts as 0.
double amount(const QString &text)
{
    return float(ui::decimalValue(text));
}

// Without flags the answer is 0, so rows that depend on a flag stay out. The member pointer lets
// one helper read whichever text field the caller names.
int flag(const std::optional<AP_IsShowIsWriteModel> &flags, QString AP_IsShowIsWriteModel::*field)
{
    return flags ? ui::integerValue((*flags).*field) : 0;
}

// "Sys_Order_Check" comes as one dictionary; a list gives its first.
QJsonObject orderCheck(const QJsonObject &ret)
{
    const QJsonValue value = ret.value(QStringLiteral("Sys_Order_Check"));
    // at(0) of an empty list is an undefined value, which becomes an empty object, so callers can
    // test for keys without a separate check.
    if (value.isArray())
        return value.toArray().at(0).toObject();
    return value.toObject();
}

} // namespace

std::optional<ConfirmOrderSections> ConfirmOrderSections::fromRet(const QJsonObject &ret)
{
    const QJsonArray passengers = ret.value(QStringLiteral("Sys_Passengers")).toArray();
    const QJsonObject sysOrder = ret.value(QStringLiteral("Sys_Order")).toObject();
    const QJsonArray seats = ret.value(QStringLiteral("Obj_H_Seat")).toArray();
    // A missing key or a value of the wrong type also reads as empty here, so this one test covers
    // those cases too. Past it there is at least one traveller and one leg.
    if (passengers.isEmpty() || sysOrder.isEmpty() || seats.isEmpty())
        return std::nullopt;

    ConfirmOrderSections o;
    o.ret = ret;
    for (const QJsonValue &p : passengers) {
        const auto traveller = net::recordFrom<Get_Order_DataModel>(p.toObject());
        // Insurance is summed per traveller and therefore is not multiplied by the head count
        // further down, unlike the leg amounts.
        o.priceAccident += insuranceAmount(traveller.PE_BX_CONTENT);
        o.userArr.append(traveller);
    }
    o.order = net::recordFrom<AP_SccessfulModel>(sysOrder);
    for (const QJsonValue &s : seats) {
        const auto leg = AP_Obj_H_SeatListModel::initWithDict(s.toObject());
        o.priceTicket += amount(leg.price);
        // Both taxes, as the leg header shows them and the fill-in total counts them.
        o.priceFuel += amount(leg.f13) + amount(leg.f14);
        o.priceCharge += amount(leg.Service_Money_Fee);
        o.seatArr.append(leg);
    }
    const int travellers = int(o.userArr.size());
    // The leg loop has summed the amounts for one traveller. Fares of 500 and 600 with two
    // travellers make 1100 × 2 = 2200. The scaling has to stay after the loop, or earlier legs
    // would be multiplied repeatedly.
    o.priceTicket *= travellers;
    o.priceFuel *= travellers;
    o.priceCharge *= travellers;
    o.contentUserArray = net::recordsFrom<approInforModel>(ret.value(QStringLiteral("Sys_Order_Check_Ex")).toArray());
    return o;
}

// "A,2,60|A,1,30" gives 60 + 30 = 90; a third part would be ignored. split() returns at least one
// entry even for an empty part, so last() has something to return.
double ConfirmOrderSections::insuranceAmount(const QString &bxContent)
{
    if (bxContent.isEmpty())
        return 0;
    const QStringList parts = bxContent.split(QLatin1Char('|'));
    double sum = 0;
    for (int i = 0; i < qMin<qsizetype>(2, parts.size()); ++i)
        sum += amount(parts[i].split(QLatin1Char(',')).last());
    return sum;
}

QList<ConfirmSection> ConfirmOrderSections::dateArray(const Options &options) const
{
    using Kind = ConfirmSection::Kind;
    QList<ConfirmSection> sections{{Kind::Legs, {}}, {Kind::Travellers, {}}, {Kind::Price, {}}};
    // With no link record the phone is an empty text, and the contact section is still added.
    const QJsonObject link = ret.value(QStringLiteral("Sys_Order_Link")).toArray().at(0).toObject();
    sections.append({Kind::Contact,
                     {{QStringLiteral("联系人手机"), link.value(QStringLiteral("OL_PHONE")).toString(),
                       QStringLiteral("ico_tel")}}});

    QList<ConfirmRow> remarks;
    // Either flag is enough: a remark that may be shown or written gets its row, even when its
    // text is empty.
    if (flag(options.flags, &AP_IsShowIsWriteModel::Is_Show_Order_Content)
        || flag(options.flags, &AP_IsShowIsWriteModel::Is_Write_Order_Content))
        remarks.append({QStringLiteral("订单备注"), order.ORDER_CONTENT, QStringLiteral("ico_service_remark")});
    if (flag(options.flags, &AP_IsShowIsWriteModel::Is_Show_TRAVELCONTENT)
        || flag(options.flags, &AP_IsShowIsWriteModel::Is_Write_TRAVELCONTENT))
        remarks.append({QStringLiteral("差旅事项说明"), order.ORDER_TRAVELCONTENT, QStringLiteral("ico_shixiang")});

    // A private trip has no approval, message or reason sections. Its remarks section is added
    // even if no remark row was made.
    if (options.privateTrip) {
        sections.append({Kind::Remarks, remarks});
    } else {
        const QJsonObject check = orderCheck(ret);
        // The presence of the key decides, not its value: an empty department name still gives an
        // approval section, followed by one row per approval step.
        if (check.contains(QStringLiteral("CHECK_ORG_NAME"))) {
            QList<ConfirmRow> approval{{QStringLiteral("审批部门"),
                                        check.value(QStringLiteral("CHECK_ORG_NAME")).toString(),
                                        QStringLiteral("kongbai_18x18dp")}};
            for (const approInforModel &step : contentUserArray)
                approval.append({QStringLiteral("%1级审批人").arg(step.CHECKEX_INDEX), step.CHECKEX_USER_NAME,
                                 QStringLiteral("kongbai_18x18dp")});
            sections.append({Kind::Approval, approval});
        }
        QList<ConfirmRow> message;
        if (check.contains(QStringLiteral("CHECK_CONTENT")))
            message.append({QStringLiteral("给审批部门留言"), check.value(QStringLiteral("CHECK_CONTENT")).toString(),
                            QStringLiteral("ico_check_remark")});
        // The message to the approvers goes before the remarks in one shared section, which is
        // added even when both are empty.
        sections.append({Kind::Message, message + remarks});
        // Each filled reason becomes a section of its own, so Kind::Reason can occur up to four
        // times and does not identify a single section.
        const QList<std::pair<QString, QString>> reasons{
            {QStringLiteral("未按规定天数提前预定原因"), order.ORDER_NDPCONTENT},
            {QStringLiteral("未接受舱位限制原因"), order.ORDER_NSAILTYPE},
            {QStringLiteral("未选最低票价原因"), order.ORDER_NPTYPE},
            {QStringLiteral("选择全价票原因"), order.ORDER_APTYPE}};
        for (const auto &[title, value] : reasons)
            if (!value.isEmpty())
                sections.append({Kind::Reason, {{title, value, QStringLiteral("ico_reason")}}});
    }

    if (!options.noAuthorisationNo)
        sections.append({Kind::Authorisation,
                         {{QStringLiteral("差旅授权号"), order.ORDER_TRAVELNO, QStringLiteral("ico_check_remark")}}});
    // A private trip reads as paid online whatever payment type the order holds.
    sections.append(
        {Kind::Payment,
         {{QStringLiteral("支付方式"), options.privateTrip ? QStringLiteral("网上支付") : order.ORDER_SUBPMTYPE,
           QStringLiteral("icon_selectpay")}}});
    return sections;
}
