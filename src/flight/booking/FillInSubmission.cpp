#include "FillInSubmission.h"

#include "BookingRequests.h"
#include "FillInSetup.h"

#include "net/Reply.h"
#include "pickers/ApproverLevels.h"
#include "platform/Preferences.h"
#include "ui/CustomerRoles.h"

#include <QJsonArray>
#include <QPointer>

namespace {

const QString kUnchosen = QStringLiteral("请选择原因");
const QString kNoExplanation = QStringLiteral("请选择说明");
const QString kNoMessage = QStringLiteral("请输入留言");
const QString kNotSaved = QStringLiteral("添加订单失败，请稍后重试！");
const QString kNoApprovers = QStringLiteral("此部门没有审批人，请选择其它部门");

using Outcome = FillInSubmission::Outcome;

Outcome gap(const QString &message, int section = -1)
{
    return Outcome{Outcome::Kind::Gap, message, section};
}

bool on(const QString &flag)
{
    return flag.trimmed().toInt() != 0;
}

QString text(const QVariantMap &row, const QString &key)
{
    return row.value(key).toString();
}

// Insurance copies as the traveller row keeps them (a number or a text); "0" when absent.
QString copies(const QVariantMap &traveller, const QString &key)
{
    return traveller.contains(key) ? text(traveller, key) : QStringLiteral("0");
}

// A reason chosen as "…/其它" is sent without the marker.
QString withoutOther(const QString &reason)
{
    return reason.contains(QStringLiteral("/其它")) ? reason.chopped(3) : reason;
}

QVariantMap firstRow(const FillInSection &section)
{
    return section.model.value(0);
}

// Some section after the first whose first row has a value, and that value is
// empty (in practice the authorisation number or the department name).
bool someValueEmpty(const QList<FillInSection> &sections)
{
    for (qsizetype i = 1; i < sections.size(); ++i) {
        const QVariantMap row = firstRow(sections[i]);
        if (row.contains(QStringLiteral("subTitle")) && text(row, QStringLiteral("subTitle")).isEmpty())
            return true;
    }
    return false;
}

QString searchCode()
{
    return platform::Preferences::standard().stringForKey(QStringLiteral("CODE"));
}

bool retFilled(const QJsonValue &ret)
{
    return ret.isObject() && !ret.toObject().isEmpty();
}

} // namespace

FillInSubmission::FillInSubmission(FillInSetup *setup, ApproverLevels *levels, QObject *parent)
    : QObject(parent)
    , m_setup(setup)
    , m_levels(levels)
{
}

bool FillInSubmission::businessTrip() const
{
    return !m_setup->privateTrip();
}

bool FillInSubmission::customerHas(const QString &role) const
{
    return CustomerRoles::has(m_setup->userNumber, role);
}

void FillInSubmission::submit(Done done)
{
    // One order per search code: a second tap while the first is on its way sends nothing.
    if (m_sending)
        return;
    if (const std::optional<Outcome> stop = checkAndBuild()) {
        if (done)
            done(*stop);
        return;
    }
    send(std::move(done));
}

std::optional<Outcome> FillInSubmission::checkAndBuild()
{
    for (const char *key : {"ORDER_CONTENTTYPE", "ORDER_NDPTYPE", "ORDER_TRAVELTYPE"})
        nextDict.insert(QLatin1String(key), QString());
    if (m_setup->mainDataArray.isEmpty()) {
        Outcome unready;
        unready.disablesSubmit = true;
        return unready;
    }
    if (!m_setup->totalArr.isEmpty() && m_setup->travellers().isEmpty())
        return gap(QStringLiteral("请添加乘机人"), 1);

    for (auto step :
         {&FillInSubmission::checkReasons, &FillInSubmission::checkCompanyFields, &FillInSubmission::checkTravellers,
          &FillInSubmission::buildLists, &FillInSubmission::buildRemarks, &FillInSubmission::buildApprovers,
          &FillInSubmission::buildFareReasons, &FillInSubmission::buildPayment,
          &FillInSubmission::buildAuthorisationNo}) {
        if (std::optional<Outcome> stop = (this->*step)())
            return stop;
    }
    return std::nullopt;
}

std::optional<Outcome> FillInSubmission::checkReasons()
{
    nextDict.insert(QStringLiteral("ORDER_NSAILCONTENT"), QString());
    nextDict.insert(QStringLiteral("ORDER_NSAILTYPE"), QString());
    if (!businessTrip())
        return std::nullopt;
    const AP_IsShowIsWriteModel flags = m_setup->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    // Advance booking comes before the cabin limit in the section list.
    for (const FillInSection &section : std::as_const(m_setup->totalArr)) {
        const QString reason = text(firstRow(section), QStringLiteral("subTitle"));
        const bool unchosen = reason == kUnchosen;
        if (section.type == QLatin1String("5")) {
            if ((unchosen || reason.isEmpty()) && on(flags.Is_Write_AccpectContent))
                return gap(QStringLiteral("请选择未按规定天数提前预定原因"), 5);
            if (!unchosen)
                nextDict.insert(QStringLiteral("ORDER_NDPCONTENT"), reason);
        } else if (section.type == QLatin1String("6")) {
            // Asked whenever the verdict is non-zero, whatever the company's seat flag;
            // a reason chosen under an earlier verdict is still sent.
            if (unchosen && m_setup->Right_User_Seat != 0)
                return gap(QStringLiteral("请选择未接受舱位限制原因"), 5);
            if (!unchosen)
                nextDict.insert(QStringLiteral("ORDER_NSAILTYPE"), withoutOther(reason));
        }
    }
    return std::nullopt;
}

std::optional<Outcome> FillInSubmission::checkCompanyFields()
{
    const AP_IsShowIsWriteModel flags = m_setup->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    const QList<FillInSection> &sections = m_setup->totalArr;
    const int count = int(sections.size());
    if (businessTrip()) {
        const bool valueMissing = someValueEmpty(sections);
        if (on(flags.Is_Write_UATP_CARDNO) && valueMissing)
            return gap(QStringLiteral("请输入UATP卡号"));
        if (on(flags.Is_Write_UATP_CARDTIME) && valueMissing)
            return gap(QStringLiteral("请输入UATP有效期"));
        if (on(flags.Is_Write_CHECKUSER) && valueMissing)
            return gap(QStringLiteral("请选择审核人"), 1);
        if (!on(flags.Is_Write_ConstCenter)) {
            for (const QVariantMap &traveller : m_setup->travellers()) {
                if (text(traveller, QStringLiteral("orgCenterID")).isEmpty())
                    return gap(QStringLiteral("请选择(%1)的成本中心").arg(text(traveller, QStringLiteral("userName"))));
            }
        }
        if (on(flags.Is_Write_AREA) && valueMissing)
            return gap(QStringLiteral("请选择区域"));
        if (customerHas(authorisationRole()) && valueMissing)
            return gap(QStringLiteral("请填写差旅授权号"), count - 1);
    }
    for (qsizetype i = 1; i < sections.size(); ++i) {
        if (text(firstRow(sections[i]), QStringLiteral("subTitle")) == QStringLiteral("支付"))
            return gap(QStringLiteral("请选择支付方式"), count - 1);
    }
    return std::nullopt;
}

std::optional<Outcome> FillInSubmission::checkTravellers()
{
    if (!businessTrip())
        return std::nullopt;
    const AP_IsShowIsWriteModel flags = m_setup->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    for (const QVariantMap &traveller : m_setup->travellers()) {
        if (text(traveller, QStringLiteral("userType")).isEmpty()
            || text(traveller, QStringLiteral("userNo")).isEmpty())
            return gap(QStringLiteral("请正确选择证件信息"));
        if (text(traveller, QStringLiteral("PE_PROJECTNO")).isEmpty() && on(flags.Is_Write_ProjectNo))
            return gap(QStringLiteral("请填写项目编号"));
        if (text(traveller, QStringLiteral("orgCenterID")).isEmpty() && on(flags.Is_Write_ConstCenter))
            return gap(QStringLiteral("请选择乘机人的成本中心"));
    }
    return std::nullopt;
}

std::optional<Outcome> FillInSubmission::buildLists()
{
    const AP_IsShowIsWriteModel flags = m_setup->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    const FillInSection *legs = m_setup->sectionOfType(QStringLiteral("0"));
    const bool returnLeg = legs && legs->model.size() > 1;
    const QString outboundKey = m_setup->header.value(0).KEY;
    const QString returnKey = m_setup->header.value(1).KEY;
    const bool business = businessTrip();

    QJsonArray insurance;
    QJsonArray passengers;
    for (const QVariantMap &traveller : m_setup->travellers()) {
        const QString userId = text(traveller, QStringLiteral("userID"));
        insurance.append(QJsonObject{{"KEY", outboundKey},
                                     {"MONEYO", QStringLiteral("30")},
                                     {"NUMBER", copies(traveller, QStringLiteral("userGO"))},
                                     {"USER_ID", userId}});
        if (returnLeg)
            insurance.append(QJsonObject{{"KEY", returnKey},
                                         {"MONEYO", QStringLiteral("30")},
                                         {"NUMBER", copies(traveller, QStringLiteral("userTO"))},
                                         {"USER_ID", userId}});

        if (text(traveller, QStringLiteral("PE_PROJECTNO")).isEmpty() && on(flags.Is_Write_ProjectNo))
            return gap(QStringLiteral("请填写项目编号"));
        // A private trip is charged to nobody in the company.
        const auto company = [&](const char *key) {
            return business ? text(traveller, QLatin1String(key)) : QString();
        };
        passengers.append(QJsonObject{
            {"PE_PHONE", text(traveller, QStringLiteral("USER_PHONE"))},
            {"PE_USER_ID", userId},
            {"PE_NAME", text(traveller, QStringLiteral("userName"))},
            {"PE_CLASS", text(traveller, QStringLiteral("userType"))},
            {"PE_NO", text(traveller, QStringLiteral("userNo"))},
            {"PE_OID", company("orgID")},
            {"PE_EMAIL", text(traveller, QStringLiteral("email"))},
            {"PE_COSTCENTERID", company("orgCenterID")},
            // The return leg's copies, not an amount: the service reads it so.
            {"PE_SAFETYPRICE", copies(traveller, QStringLiteral("userTO"))},
            {"PE_SAFETYCOUNT", copies(traveller, QStringLiteral("userGO"))},
            {"PE_AREA", company("PE_AREA")},
            {"PE_UATP_CARDTIME", company("PE_UATP_CARDTIME")},
            {"PE_PROJECTNO", company("PE_PROJECTNO")},
            {"PE_DBI", company("PE_DBI")},
            {"PE_CHECKUSER", company("PE_CHECKUSER")},
            {"PE_UATP_CARDNO", company("PE_UATP_CARDNO")},
            {"PE_TRAVEL_NO", company("PE_TRAVEL_NO")},
        });
    }
    nextDict.insert(QStringLiteral("Sys_Passengers_bx"), insurance);
    nextDict.insert(QStringLiteral("CODE"), searchCode());
    nextDict.insert(QStringLiteral("Sys_Passengers"), passengers);

    const AP_Get_OrderModel &order = m_setup->mainDataArray.first();
    const FillInSection *contact = m_setup->sectionOfType(QStringLiteral("2"));
    QJsonObject link = QJsonObject::fromVariantMap(m_setup->userDict);
    link.insert(QStringLiteral("OL_ID"), order.User_ID);
    link.insert(QStringLiteral("OL_NAME"), order.User_Name);
    link.insert(QStringLiteral("OL_PHONE"),
                contact ? text(firstRow(*contact), QStringLiteral("linkerUser")) : QString());
    link.insert(QStringLiteral("ORDER_ID"), QString());
    if (!link.contains(QStringLiteral("OL_EMAIL")))
        link.insert(QStringLiteral("OL_EMAIL"), QString());
    nextDict.insert(QStringLiteral("Sys_Order_Link"), QJsonArray{link});
    return std::nullopt;
}

std::optional<Outcome> FillInSubmission::buildRemarks()
{
    const AP_IsShowIsWriteModel flags = m_setup->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    nextDict.insert(QStringLiteral("ORDER_TRAVELCONTENT"), QString());
    nextDict.insert(QStringLiteral("ORDER_CONTENT"), QString());
    for (const FillInSection &section : std::as_const(m_setup->totalArr)) {
        if (section.type != QLatin1String("4"))
            continue;
        for (const QVariantMap &row : section.model) {
            const QString title = text(row, QStringLiteral("title"));
            const QString value = text(row, QStringLiteral("subTitle"));
            if (title == QStringLiteral("给审批部门留言"))
                nextDict.insert(QStringLiteral("Check_Content"), value);
            else if (title == QStringLiteral("订单备注"))
                nextDict.insert(QStringLiteral("ORDER_CONTENT"), value);
            else if (title == QStringLiteral("差旅事项说明"))
                nextDict.insert(QStringLiteral("ORDER_TRAVELCONTENT"), value == kNoExplanation ? QString() : value);
        }
    }
    // Placeholders are not values.
    const auto clear = [this](const QString &key, const QString &placeholder) {
        if (nextDict.contains(key) && nextDict.value(key).toString() == placeholder)
            nextDict.insert(key, QString());
    };
    clear(QStringLiteral("Check_Content"), kNoMessage);
    clear(QStringLiteral("ORDER_CONTENT"), kUnchosen);
    clear(QStringLiteral("ORDER_TRAVELCONTENT"), kUnchosen);

    if (on(flags.Is_Write_Order_Content) && nextDict.value(QStringLiteral("ORDER_CONTENT")).toString().isEmpty())
        return gap(QStringLiteral("请选择订单备注"), 4);
    if (businessTrip() && on(flags.Is_Write_TRAVELCONTENT)
        && nextDict.value(QStringLiteral("ORDER_TRAVELCONTENT")).toString().isEmpty())
        return gap(QStringLiteral("请选择差旅事项说明"), 4);

    QString advance;
    for (qsizetype i = 1; i < m_setup->totalArr.size(); ++i) {
        const QVariantMap row = firstRow(m_setup->totalArr[i]);
        if (text(row, QStringLiteral("title")) == QStringLiteral("未按规定天数提前预定原因")) {
            const QString value = text(row, QStringLiteral("subTitle"));
            advance = value == kUnchosen ? QString() : value;
            break;
        }
    }
    nextDict.insert(QStringLiteral("ORDER_NDPCONTENT"), advance);
    return std::nullopt;
}

std::optional<Outcome> FillInSubmission::buildApprovers()
{
    const AP_Get_OrderModel &order = m_setup->mainDataArray.first();
    const bool business = businessTrip();
    nextDict.insert(QStringLiteral("Is_Check"), business ? order.Is_Check : QStringLiteral("0"));

    // Without approval: the one empty entry the service expects.
    QJsonArray list = m_levels ? m_levels->orgArrayForOrder(false, business).list : QJsonArray{QString()};
    if (order.needsApproval()) {
        if (m_setup->sectionOfType(QStringLiteral("3"))) {
            if (!m_levels)
                return gap(kNoApprovers, 3);
            const ApproverLevels::OrderApprovers approvers = m_levels->orgArrayForOrder(true, business);
            if (approvers.stop)
                return gap(*approvers.stop, *approvers.stop == kNoApprovers ? 3 : 2);
            list = approvers.list;
        } else {
            // No department section (a private trip): nobody to name.
            list = QJsonArray{};
        }
    }
    nextDict.insert(QStringLiteral("Sys_Org_Check"), list);
    return std::nullopt;
}

std::optional<Outcome> FillInSubmission::buildFareReasons()
{
    const AP_IsShowIsWriteModel flags = m_setup->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    const auto reasonOf = [this](const QString &type) -> std::optional<QString> {
        const FillInSection *section = m_setup->sectionOfType(type);
        if (!section)
            return QString();
        const QString reason = text(firstRow(*section), QStringLiteral("subTitle"));
        if (reason == kUnchosen)
            return std::nullopt;
        return withoutOther(reason);
    };

    nextDict.insert(QStringLiteral("ORDER_NPTYPE"), QString());
    const std::optional<QString> lowest = reasonOf(QStringLiteral("7"));
    if (!lowest && on(flags.Is_Write_LowerPrice))
        return gap(QStringLiteral("请输入未选最低价原因"), 5);
    nextDict.insert(QStringLiteral("ORDER_NPTYPE"), lowest.value_or(QString()));
    nextDict.insert(QStringLiteral("ORDER_NPCONTENT"), QString());

    nextDict.insert(QStringLiteral("ORDER_APTYPE"), QString());
    const std::optional<QString> fullFare = reasonOf(QStringLiteral("8"));
    if (!fullFare && on(flags.Is_Write_AllPrice))
        return gap(customerHas(aboveEightyRole()) ? QStringLiteral("选择高于8折票的原因")
                                                  : QStringLiteral("选择全价票原因"),
                   5);
    nextDict.insert(QStringLiteral("ORDER_APTYPE"), fullFare.value_or(QString()));
    nextDict.insert(QStringLiteral("ORDER_APCONTENT"), QString());
    return std::nullopt;
}

std::optional<Outcome> FillInSubmission::buildPayment()
{
    const bool business = businessTrip();
    nextDict.insert(QStringLiteral("ORDER_PMTYPE"), business ? QStringLiteral("公司支付") : QStringLiteral("个人支付"));
    const QString chosen =
        m_setup->totalArr.isEmpty() ? QString() : text(firstRow(m_setup->totalArr.last()), QStringLiteral("subTitle"));
    for (const AP_PayModel &pay : std::as_const(m_setup->payArray)) {
        if (pay.PT_NAME == chosen) {
            nextDict.insert(QStringLiteral("ORDER_SUBPMTYPE"), pay.PT_NAME);
            nextDict.insert(QStringLiteral("ORDER_SUBPMTYPE_ID"), pay.PT_RE_ID);
        }
    }
    if (!business) {
        for (const char *key : {"ORDER_NSAILCONTENT", "ORDER_NSAILTYPE", "Check_Content", "ORDER_NDPCONTENT",
                                "ORDER_NPTYPE", "ORDER_NPCONTENT", "ORDER_APTYPE", "ORDER_APCONTENT"})
            nextDict.insert(QLatin1String(key), QString());
    }
    if (m_setup->payArray.isEmpty())
        return gap(QStringLiteral("请您配置正确的支付方式"), 5);
    return std::nullopt;
}

std::optional<Outcome> FillInSubmission::buildAuthorisationNo()
{
    nextDict.insert(QStringLiteral("ORDER_TRAVELNO"), QString());
    const FillInSection *section = m_setup->sectionOfType(QStringLiteral("9"));
    // Only the customer that asks for the number sends it; without its row
    // (a private trip) there is nothing to give.
    if (!customerHas(authorisationRole()) || !section)
        return std::nullopt;
    const QString number = text(firstRow(*section), QStringLiteral("subTitle"));
    if (number != QStringLiteral("后补") && number.size() != 5)
        return gap(QStringLiteral("差旅授权号必须是五位,可以填写后补！"), 5);
    nextDict.insert(QStringLiteral("ORDER_TRAVELNO"), number);
    return std::nullopt;
}

void FillInSubmission::send(Done done)
{
    m_sending = true;
    booking::addOrder(nextDict, this, [this, done = std::move(done)](const net::Reply &reply) {
        m_sending = false;
        if (done)
            done(answer(reply));
    });
}

Outcome FillInSubmission::answer(const net::Reply &reply)
{
    const bool accepted =
        reply.isAnswered() && reply.fag().trimmed().toInt() == 1 && retFilled(reply.ret()) && reply.error().isEmpty();
    // A refusal ("DATA" 0) is reported like any other failure rather than passed over.
    if (accepted && reply.retData().trimmed().toInt() != 0)
        return Outcome{Outcome::Kind::Added, QString(), -1};
    return Outcome{Outcome::Kind::Failed, kNotSaved, -1};
}
