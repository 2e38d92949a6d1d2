/*
 * Turns the filled-in page into one order request. submit() first turns back a call made while an
 * order is on its way or before the order set-up is there, then asks the form for its first gap.
 * Only a form without gaps reaches build(), which writes the parameters into nextDict, and send(),
 * which posts them and turns the reply into an Outcome. The trip kind, customer number, flags and
 * payment list are read from FillInSetup at each attempt, so nothing is cached here but nextDict
 * and the sending flag.
 */
#include "FillInSubmission.h"

#include "BookingReaders.h"
#include "BookingRequests.h"
#include "FillInSetup.h"

#include "flight/search/SearchKeys.h"
#include "net/Reply.h"
#include "pickers/ApproverLevels.h"
#include "platform/Preferences.h"
#include "ui/CustomerRoles.h"

#include <QJsonArray>
#include <QPointer>

namespace {

// Compared by text in approvers() as well as shown, so the wording decides which section the page
// goes to.
const QString kNoApprovers = QStringLiteral("此部门没有审批人，请选择其它部门");

using Outcome = FillInSubmission::Outcome;
using booking::Gap;
using booking::Kind;

bool on(const QString &flag)
{
    // An empty or non-numeric flag converts to 0 and counts as off: "1" and " 2 " are on, "0", ""
    // and "Y" are off.
    return flag.trimmed().toInt() != 0;
}

QString text(const QVariantMap &row, const QString &key)
{
    // A missing key gives an empty string, so the checks treat an absent field and a blank one
    // alike.
    return row.value(key).toString();
}

// Insurance copies as the traveller row keeps them (a number or a text); "0" when absent.
QString copies(const QVariantMap &traveller, const QString &key)
{
    // Only a missing key becomes "0"; a key that is there with an empty value is passed on empty.
    return traveller.contains(key) ? text(traveller, key) : QStringLiteral("0");
}

// A reason chosen as "…/其它" is sent without the marker.
QString withoutOther(const QString &reason)
{
    // The marker is three characters long, slash included: "会议/其它" becomes "会议". Text without it
    // is returned unchanged.
    return reason.contains(QStringLiteral("/其它")) ? reason.chopped(3) : reason;
}

// Some row that stands first in its section, shows no placeholder and is
// empty (in practice the department name or the authorisation number).
bool someValueEmpty(const booking::OrderForm &form)
{
    // Section 0 is left out, and in the other sections only the top row is looked at. A row with a
    // placeholder never counts here, even when its value is empty.
    for (int i = 1; i < form.sectionCount(); ++i) {
        const booking::FormRow *row = form.rowAt(i, 0);
        if (!row || row->kind == Kind::Contact || row->kind == Kind::Leg)
            continue;
        if (row->placeholder.isEmpty() && row->value.isEmpty())
            return true;
    }
    return false;
}

QString searchCode()
{
    // Read from the preferences at each call, so the order carries the code stored at the moment
    // it is built.
    return platform::Preferences::standard().stringForKey(flight::keys::SearchCode);
}

} // namespace

// The setup must already have its form, because the checks are installed on it here. The levels
// may be null, which approvers() and buildApprovers() allow for. Neither object is deleted by this
// class, and both are used again at each attempt.
FillInSubmission::FillInSubmission(FillInSetup *setup, ApproverLevels *levels, QObject *parent)
    : QObject(parent)
    , m_setup(setup)
    , m_levels(levels)
{
    installChecks();
}

booking::OrderForm *FillInSubmission::form() const
{
    return m_setup->form();
}

bool FillInSubmission::businessTrip() const
{
    // Only trapStr 1 is private; any other value, the initial 0 included, is handled as a business
    // trip.
    return !m_setup->privateTrip();
}

bool FillInSubmission::customerHas(const QString &role) const
{
    // Asks with the user number as it stands now, so an object made before the setup's chain has
    // run still gets the right answer later.
    return CustomerRoles::has(m_setup->userNumber, role);
}

void FillInSubmission::submit(Done done)
{
    // One order per search code: a second tap while the first is on its way sends nothing.
    if (m_sending)
        return;
    // Blanked at each attempt, before any check. build() does not write these keys, so they go out
    // empty.
    for (const char *key : {"ORDER_CONTENTTYPE", "ORDER_NDPTYPE", "ORDER_TRAVELTYPE"})
        nextDict.insert(QLatin1String(key), QString());
    // This has to come before the checks and build(), since approvers(), buildLists() and
    // buildApprovers() call first() on this list. The outcome keeps its default kind Gap with no
    // message and section -1; disablesSubmit is what the page acts on.
    if (m_setup->mainDataArray.isEmpty()) {
        Outcome unready;
        unready.disablesSubmit = true;
        if (done)
            done(unready);
        return;
    }
    // A gap is reported before submit() returns, and nothing is built or sent.
    if (const std::optional<Gap> gap = form()->firstGap()) {
        if (done)
            done(Outcome{Outcome::Kind::Gap, gap->message, gap->section});
        return;
    }
    build();
    send(std::move(done));
}

// ---------------------------------------------------------------- checks

void FillInSubmission::installChecks()
{
    using Check = booking::OrderForm::Check;
    // Wraps a const member check as a form check. The wrapper holds this, so the form must not ask
    // its checks once this object is gone.
    const auto rule = [this](std::optional<Gap> (FillInSubmission::*check)() const) {
        return Check::by([this, check] { return (this->*check)(); });
    };
    // The order decides which message the user sees when several things are missing, so moving an
    // entry changes the page's behaviour. noTraveller comes first because the later loops over
    // travellers find nothing to object to in an empty list.
    form()->setChecks({
        rule(&FillInSubmission::noTraveller),
        // Advance booking comes before the cabin limit.
        Check::of(Kind::AdvanceReason),
        Check::of(Kind::CabinLimitReason),
        rule(&FillInSubmission::companyFields),
        rule(&FillInSubmission::travellerFields),
        rule(&FillInSubmission::projectNumbers),
        Check::of(Kind::OrderRemark),
        Check::of(Kind::TravelMatter),
        rule(&FillInSubmission::approvers),
        Check::of(Kind::LowestFareReason),
        Check::of(Kind::FullFareReason),
        rule(&FillInSubmission::paymentTypes),
        Check::of(Kind::AuthorisationNumber),
    });
}

std::optional<Gap> FillInSubmission::noTraveller() const
{
    // A form whose sections are not made yet passes, as there is no section to point to.
    if (form()->sectionCount() > 0 && form()->travellers().isEmpty())
        return Gap{QStringLiteral("请添加乘机人"), 1};
    return std::nullopt;
}

std::optional<Gap> FillInSubmission::companyFields() const
{
    // Until the flags have been read, a default model stands in for them.
    const AP_IsShowIsWriteModel flags = m_setup->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    // The payment and authorisation gaps point to the last section. With no sections this gives
    // -1, which means no section to show.
    const int last = form()->sectionCount() - 1;
    if (businessTrip()) {
        // Worked out once for the whole form; the tests below share the answer, and the first flag
        // or role that applies picks the message.
        const bool valueMissing = someValueEmpty(*form());
        if (on(flags.Is_Write_UATP_CARDNO) && valueMissing)
            return Gap{QStringLiteral("请输入UATP卡号")};
        if (on(flags.Is_Write_UATP_CARDTIME) && valueMissing)
            return Gap{QStringLiteral("请输入UATP有效期")};
        if (on(flags.Is_Write_CHECKUSER) && valueMissing)
            return Gap{QStringLiteral("请选择审核人"), 1};
        // Covers the case where the cost centre flag is off and names the traveller;
        // travellerFields() covers the flag being on.
        if (!on(flags.Is_Write_ConstCenter)) {
            for (const QVariantMap &traveller : form()->travellers()) {
                if (text(traveller, QStringLiteral("orgCenterID")).isEmpty())
                    return Gap{QStringLiteral("请选择(%1)的成本中心").arg(text(traveller, QStringLiteral("userName")))};
            }
        }
        if (on(flags.Is_Write_AREA) && valueMissing)
            return Gap{QStringLiteral("请选择区域")};
        if (customerHas(authorisationRole()) && valueMissing)
            return Gap{QStringLiteral("请填写差旅授权号"), last};
    }
    // A row that still reads just "支付" means no payment type has been picked. This is asked on
    // private trips too.
    if (form()->value(Kind::Payment) == QStringLiteral("支付"))
        return Gap{QStringLiteral("请选择支付方式"), last};
    return std::nullopt;
}

std::optional<Gap> FillInSubmission::travellerFields() const
{
    // These fields are asked only on a business trip; a private trip passes at once.
    if (!businessTrip())
        return std::nullopt;
    const AP_IsShowIsWriteModel flags = m_setup->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    for (const QVariantMap &traveller : form()->travellers()) {
        if (text(traveller, QStringLiteral("userType")).isEmpty()
            || text(traveller, QStringLiteral("userNo")).isEmpty())
            return Gap{QStringLiteral("请正确选择证件信息")};
        if (text(traveller, QStringLiteral("PE_PROJECTNO")).isEmpty() && on(flags.Is_Write_ProjectNo))
            return Gap{QStringLiteral("请填写项目编号")};
        if (text(traveller, QStringLiteral("orgCenterID")).isEmpty() && on(flags.Is_Write_ConstCenter))
            return Gap{QStringLiteral("请选择乘机人的成本中心")};
    }
    return std::nullopt;
}

std::optional<Gap> FillInSubmission::projectNumbers() const
{
    // Asked on a private trip too.
    const AP_IsShowIsWriteModel flags = m_setup->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    // On a business trip travellerFields() has already asked this, so in practice it catches
    // private trips.
    for (const QVariantMap &traveller : form()->travellers())
        if (text(traveller, QStringLiteral("PE_PROJECTNO")).isEmpty() && on(flags.Is_Write_ProjectNo))
            return Gap{QStringLiteral("请填写项目编号")};
    return std::nullopt;
}

std::optional<Gap> FillInSubmission::approvers() const
{
    // Passes when the order needs no approval or the form has no department section.
    if (!m_setup->mainDataArray.first().needsApproval() || !form()->has(Kind::Department))
        return std::nullopt;
    if (!m_levels)
        return Gap{kNoApprovers, 3};
    // The first argument asks for the approvers of an order that needs approval; buildApprovers()
    // makes the same call for the list it sends. A set stop holds the message that blocks the
    // order.
    const ApproverLevels::OrderApprovers approvers = m_levels->orgArrayForOrder(true, businessTrip());
    if (approvers.stop)
        return Gap{*approvers.stop, *approvers.stop == kNoApprovers ? 3 : 2};
    return std::nullopt;
}

std::optional<Gap> FillInSubmission::paymentTypes() const
{
    // With no payment types loaded there is nothing buildPayment() could match the chosen name
    // against.
    if (m_setup->payArray.isEmpty())
        return Gap{QStringLiteral("请您配置正确的支付方式"), 5};
    return std::nullopt;
}

// ---------------------------------------------------------------- parameters

void FillInSubmission::build()
{
    // The steps below may overwrite keys written earlier, so their order matters: buildPayment()
    // blanks the reasons on a private trip and must stay after buildRemarks() and
    // buildFareReasons().
    nextDict.insert(QStringLiteral("ORDER_NSAILCONTENT"), QString());
    nextDict.insert(QStringLiteral("ORDER_NSAILTYPE"),
                    businessTrip() ? withoutOther(form()->value(Kind::CabinLimitReason)) : QString());
    buildLists();
    buildRemarks();
    buildApprovers();
    buildFareReasons();
    buildPayment();
    buildAuthorisationNo();
}

void FillInSubmission::buildLists()
{
    // More than one leg row means a return trip, and each traveller then gets two insurance
    // entries: two travellers there and back give four.
    const bool returnLeg = form()->rows(Kind::Leg).size() > 1;
    // value() gives a default model when the list is too short, so a one-way trip reads an empty
    // return key instead of going out of range.
    const QString outboundKey = m_setup->header.value(0).KEY;
    const QString returnKey = m_setup->header.value(1).KEY;
    const bool business = businessTrip();

    QJsonArray insurance;
    QJsonArray passengers;
    for (const QVariantMap &traveller : form()->travellers()) {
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

        // A private trip is charged to nobody in the company.
        const auto company = [&](const char *key) {
            // The keys stay in the passenger entry on a private trip, with empty values.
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
    // Starts from the user's record and then overwrites the contact's id, name and phone, so the
    // phone typed on the form wins over a stored one. The e-mail is kept if the record has it and
    // sent empty otherwise.
    QJsonObject link = QJsonObject::fromVariantMap(m_setup->userDict);
    link.insert(QStringLiteral("OL_ID"), order.User_ID);
    link.insert(QStringLiteral("OL_NAME"), order.User_Name);
    link.insert(QStringLiteral("OL_PHONE"), form()->value(Kind::Contact));
    link.insert(QStringLiteral("ORDER_ID"), QString());
    if (!link.contains(QStringLiteral("OL_EMAIL")))
        link.insert(QStringLiteral("OL_EMAIL"), QString());
    nextDict.insert(QStringLiteral("Sys_Order_Link"), QJsonArray{link});
}

void FillInSubmission::buildRemarks()
{
    // Rows left at their placeholders send nothing.
    nextDict.insert(QStringLiteral("ORDER_TRAVELCONTENT"), form()->value(Kind::TravelMatter));
    nextDict.insert(QStringLiteral("ORDER_CONTENT"), form()->value(Kind::OrderRemark));
    if (form()->has(Kind::Message))
        nextDict.insert(QStringLiteral("Check_Content"), form()->value(Kind::Message));
    nextDict.insert(QStringLiteral("ORDER_NDPCONTENT"), form()->value(Kind::AdvanceReason));
}

void FillInSubmission::buildApprovers()
{
    const AP_Get_OrderModel &order = m_setup->mainDataArray.first();
    const bool business = businessTrip();
    // A private trip is sent as needing no check, whatever the order set-up says.
    nextDict.insert(QStringLiteral("Is_Check"), business ? order.Is_Check : QStringLiteral("0"));

    // Without approval: the one empty entry the service expects.
    QJsonArray list = m_levels ? m_levels->orgArrayForOrder(false, business).list : QJsonArray{QString()};
    // Replaces the list made above, so the entry for orders without approval is not sent along
    // with named approvers.
    if (order.needsApproval()) {
        // No department section (a private trip): nobody to name.
        list =
            form()->has(Kind::Department) && m_levels ? m_levels->orgArrayForOrder(true, business).list : QJsonArray{};
    }
    nextDict.insert(QStringLiteral("Sys_Org_Check"), list);
}

void FillInSubmission::buildFareReasons()
{
    // The chosen reason goes in the TYPE key and the matching CONTENT key stays empty.
    nextDict.insert(QStringLiteral("ORDER_NPTYPE"), withoutOther(form()->value(Kind::LowestFareReason)));
    nextDict.insert(QStringLiteral("ORDER_NPCONTENT"), QString());
    nextDict.insert(QStringLiteral("ORDER_APTYPE"), withoutOther(form()->value(Kind::FullFareReason)));
    nextDict.insert(QStringLiteral("ORDER_APCONTENT"), QString());
}

void FillInSubmission::buildPayment()
{
    const bool business = businessTrip();
    nextDict.insert(QStringLiteral("ORDER_PMTYPE"), business ? QStringLiteral("公司支付") : QStringLiteral("个人支付"));
    const QString chosen = form()->value(Kind::Payment);
    // Compares by name; if two types share the chosen name, the later one is sent.
    for (const AP_PayModel &pay : std::as_const(m_setup->payArray)) {
        if (pay.PT_NAME == chosen) {
            nextDict.insert(QStringLiteral("ORDER_SUBPMTYPE"), pay.PT_NAME);
            nextDict.insert(QStringLiteral("ORDER_SUBPMTYPE_ID"), pay.PT_RE_ID);
        }
    }
    // A private trip gives no reasons to a company, so what the earlier steps wrote under these
    // keys is emptied here.
    if (!business) {
        for (const char *key : {"ORDER_NSAILCONTENT", "ORDER_NSAILTYPE", "Check_Content", "ORDER_NDPCONTENT",
                                "ORDER_NPTYPE", "ORDER_NPCONTENT", "ORDER_APTYPE", "ORDER_APCONTENT"})
            nextDict.insert(QLatin1String(key), QString());
    }
}

void FillInSubmission::buildAuthorisationNo()
{
    // Only the customer that asks for the number sends it; without its row
    // (a private trip) there is nothing to give.
    const bool asked = customerHas(authorisationRole()) && form()->has(Kind::AuthorisationNumber);
    nextDict.insert(QStringLiteral("ORDER_TRAVELNO"), asked ? form()->value(Kind::AuthorisationNumber) : QString());
}

void FillInSubmission::send(Done done)
{
    // Set before the request goes out, so a second submit() is turned back from this point on.
    m_sending = true;
    flightbooking::addOrder(nextDict, this, [this, done = std::move(done)](const net::Reply &reply) {
        // Cleared before done runs, so the page can submit again from inside the callback.
        m_sending = false;
        if (done)
            done(answer(reply));
    });
}

Outcome FillInSubmission::answer(const net::Reply &reply)
{
    // A failed reading carries its own message, which goes to the page unchanged; success has no
    // text.
    const net::Result<> read = flightbooking::readOrderAdded(reply);
    if (read.succeeded())
        return Outcome{Outcome::Kind::Added, QString(), -1};
    return Outcome{Outcome::Kind::Failed, read.message, -1};
}
