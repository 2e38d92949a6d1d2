/*
 * Loads what the fill-in page needs through a chain of requests, each started from the answer
 * before it: user, order set-up, seat verdict, departments, approvers, company travellers. The
 * answers go into members that later steps read, so the order matters; the form is built after the
 * seat verdict and then refined in place. A private trip ends once the form is built. The ends of
 * the chain go through finish, which reports Ready or a failure to the callback given to start.
 * userRight_User_Seat and approvalUser_ID stand outside the chain and answer through callbacks of
 * their own.
 */
#include "FillInSetup.h"

#include "BookingReaders.h"
#include "BookingRequests.h"

#include "flight/search/SearchKeys.h"
#include "net/DataBase.h"
#include "net/RecordMapping.h"
#include "net/Reply.h"
#include "pickers/AP_Sys_OrgModel.h"
#include "platform/Preferences.h"
#include "travellers/AP_User_NameModel.h"
#include "travellers/PackedTexts.h"
#include "ui/CustomerRoles.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Null, a missing value and an empty array, object or text count as empty; a number or false does
// not.
bool isEmpty(const QJsonValue &value)
{
    return value.isNull() || value.isUndefined() || (value.isArray() && value.toArray().isEmpty())
        || (value.isObject() && value.toObject().isEmpty()) || (value.isString() && value.toString().isEmpty());
}

// Read from the preferences for each request rather than kept, so a changed code is used by the
// next request.
QString searchCode()
{
    return platform::Preferences::standard().stringForKey(flight::keys::SearchCode);
}

} // namespace

FillInSetup::FillInSetup(QObject *parent)
    : QObject(parent)
    , m_form(new booking::OrderForm(this))
{
}

// Without a stored Right_ID no request goes out and done is not called.
void FillInSetup::start(Done done)
{
    Right_ID = DataBase().senderWithOpenRight_ID().value_or(QString());
    if (Right_ID.isEmpty())
        return;
    userNumber = DataBase().senderWithOpenUserNumber().value_or(QString());
    trapStr = int(platform::Preferences::standard().integerForKey(flight::keys::Private));
    // Stored before the first request, since a failure in that answer already reports through it.
    m_done = std::move(done);
    httpAdd_Ticket_Sail();
}

void FillInSetup::finish(Outcome outcome)
{
    if (m_done)
        m_done(outcome);
}

// Exactly two legs get the first image; one leg, or none yet, gets the second.
QString FillInSetup::backImage() const
{
    return header.size() == 2 ? QStringLiteral("ico_wangfan_wangfan") : QStringLiteral("ico_dancheng_fanhui");
}

void FillInSetup::httpAdd_Ticket_Sail()
{
    flightbooking::getUser(this, [this](const net::Reply &reply) {
        const auto read = flightbooking::readUser(reply);
        if (!read.succeeded()) {
            finish(Outcome::Failed);
            return;
        }
        const QJsonObject &ret = read.data;
        // An empty or missing list gives an empty object here rather than a read past its end.
        const QJsonObject user = ret.value(QStringLiteral("Sys_User_NO")).toArray().at(0).toObject();
        // userNameID goes into the seat request and userName into the first traveller, so both
        // must be set before the chain goes on.
        userNameID = net::textOf(user.value(QStringLiteral("USER_ID")));
        userName = net::textOf(user.value(QStringLiteral("USERNO_NAME")));
        userDict.insert(
            QStringLiteral("OL_EMAIL"),
            net::textOf(ret.value(QStringLiteral("Sys_User")).toObject().value(QStringLiteral("USER_EMAIL"))));
        httpNetWorkingAdd_Ticket_Sail();
    });
}

void FillInSetup::httpNetWorkingAdd_Ticket_Sail()
{
    flightbooking::getOrder(searchCode(), this, [this](const net::Reply &reply) {
        // Cleared before the answer is read, so a failed one leaves no earlier legs for the rows
        // to draw.
        header.clear();
        const auto read = flightbooking::readOrderSetUp(reply);
        if (!read.succeeded()) {
            finish(Outcome::FailedWithAlert);
            return;
        }
        const QJsonObject &ret = read.data;
        // makeupDataSource and httpUserNameID read the first record of this list, so it must be
        // filled before the next request.
        mainDataArray << reply.record<AP_Get_OrderModel>();
        // The first entry names the department that httpNetWorking_Get_Org_Data looks for in the
        // full list; without entries ORG_ID keeps its value.
        const QJsonArray checks = ret.value(QStringLiteral("Sys_Org_Check")).toArray();
        if (!checks.isEmpty())
            ORG_ID = net::textOf(checks.at(0).toObject().value(QStringLiteral("ORG_ID")));
        // Payment types are filtered by who pays. If none fits the trip, payArray gains nothing,
        // and while it is empty the form has no payment row.
        const QString nature = privateTrip() ? QStringLiteral("个人支付") : QStringLiteral("公司支付");
        for (const AP_PayModel &pay : reply.list<AP_PayModel>(QStringLiteral("Sys_PayMent")))
            if (pay.PT_G_OR_S == nature)
                payArray << pay;
        const QJsonValue rule = ret.value(QStringLiteral("Sys_Order_Rule"));
        // A rule that is empty or not an object counts as none: the flags are dropped and
        // insurance is not offered.
        if (!isEmpty(rule) && rule.isObject()) {
            showWriteArray = AP_IsShowIsWriteModel::fields().record(rule.toObject());
            Is_Show_BX = showWriteArray->Is_Show_BX.toInt();
        } else {
            showWriteArray.reset();
            Is_Show_BX = 0;
        }
        // A reply without legs totals nothing rather than reading a leg that is not there.
        header = reply.list<AP_Obj_H_SeatListModel>(QStringLiteral("Obj_H_SeatList"));
        totalPrice = 0;
        // Any other number of legs leaves the total at 0. Two legs of 590 and 610 give 1200 a
        // traveller.
        if (header.size() == 1 || header.size() == 2)
            for (const AP_Obj_H_SeatListModel &leg : header)
                totalPrice += flightbooking::legSum(leg);
        // Comes last because its answer builds the form from the legs, flags and payment types
        // stored above.
        requestRightUserSeat();
    });
}

void FillInSetup::requestRightUserSeat()
{
    flightbooking::rightUserSeat(searchCode(), userNameID, this, [this](const net::Reply &reply) {
        const auto verdict = flightbooking::readSeatVerdict(reply);
        if (!verdict.succeeded()) {
            finish(Outcome::FailedWithAlert);
            return;
        }
        Right_User_Seat = verdict.data;
        // The form is built before the two kinds of trip part. A private trip is then ready with
        // the set-up record's data; the department, approver and traveller requests are made for
        // company trips.
        makeupDataSource();
        if (privateTrip()) {
            finish(Outcome::Ready);
            return;
        }
        httpNetWorking_Get_Org_Data();
    });
}

// Copies the members into a snapshot, so later changes to them do not reach the form by
// themselves. Without a set-up record the form is left as it is.
void FillInSetup::makeupDataSource()
{
    if (mainDataArray.isEmpty())
        return;
    FillInState state;
    state.privateTrip = privateTrip();
    state.order = mainDataArray.first();
    state.flags = showWriteArray;
    state.payArray = payArray;
    state.header = header;
    state.userName = userName;
    state.rightUserSeat = Right_User_Seat;
    state.fullFareAbove80 = CustomerRoles::has(userNumber, QStringLiteral("aboveEightyReason"));
    state.noAuthorisationNo = CustomerRoles::has(userNumber, QStringLiteral("keyCustomer"));
    state.authorisationAsked = CustomerRoles::has(userNumber, QStringLiteral("travelAuthorisationNo"));
    flightbooking::makeupForm(state, *m_form);
}

void FillInSetup::httpNetWorking_Get_Org_Data()
{
    flightbooking::getOrgData(this, [this](const net::Reply &reply) {
        const auto read = flightbooking::readDepartments(reply);
        if (!read.succeeded()) {
            finish(Outcome::FailedWithAlert);
            return;
        }
        for (const AP_Sys_OrgModel &org : read.data) {
            if (org.O_ID != ORG_ID)
                continue;
            // Traveller 0 is the signed-in user, put there by makeupForm. Without a match the
            // set-up record's department name stays; if an id occurs twice, the last entry counts.
            m_form->updateTraveller(0, QStringLiteral("orgCenterID"), org.O_ID);
            m_form->updateTraveller(0, QStringLiteral("orgName"), org.O_NAME);
            m_form->setDepartmentId(org.O_ID);
        }
        HTTPhierarchy(ORG_ID);
    });
}

void FillInSetup::HTTPhierarchy(const QString &orgId)
{
    // With no loader set, the approver step is skipped and the chain goes on.
    if (!loadApprovers) {
        httpUserNameID();
        return;
    }
    // Set before the call because the loader may answer at once; approversLoaded would ignore that
    // answer and the chain would stop here.
    m_awaitingApprovers = true;
    loadApprovers(orgId.isNull() ? QStringLiteral("") : orgId);
}

// Moves the chain on for an awaited answer alone. Approvers loaded at another time, say for a
// different department, must not request the travellers again or report a second time.
void FillInSetup::approversLoaded(bool failed)
{
    if (!m_awaitingApprovers)
        return;
    m_awaitingApprovers = false;
    // An empty approver list, or one not taken for the company's flag, still goes on.
    if (failed) {
        finish(Outcome::Failed);
        return;
    }
    httpUserNameID();
}

void FillInSetup::userRight_User_Seat(std::function<void(bool)> done)
{
    // The verdict is asked for the first traveller. With no travellers, value(0) gives an empty
    // map and so an empty user id.
    const QString userId = travellers().value(0).value(QStringLiteral("userID")).toString();
    flightbooking::rightUserSeat(searchCode(), userId, this, [this, done = std::move(done)](const net::Reply &reply) {
        const auto verdict = flightbooking::readSeatVerdict(reply);
        // A failed verdict is 0, silently.
        Right_User_Seat = verdict.succeeded() ? verdict.data : 0;
        // A verdict turning non-zero asks its reason, so its row must be there;
        // one turning back to zero leaves the row.
        const bool added =
            !privateTrip() && Right_User_Seat != 0 && m_form->insertSection(flightbooking::cabinLimitReason());
        // Follows the insertion so that the requirement also reaches a row just added. With a
        // verdict of 0 a row already there stays but need not be answered.
        m_form->setRequired(booking::Kind::CabinLimitReason, Right_User_Seat != 0);
        if (done)
            done(added);
    });
}

// An answer lacking O_ID or O_NAME leaves the matching key out of the map, while a failed one
// gives both keys with empty texts; the answered flag tells the callback which it was.
void FillInSetup::approvalUser_ID(const QString &userId, std::function<void(const QVariantMap &, bool answered)> done)
{
    flightbooking::getOrgOfUserId(userId, this, [this, done = std::move(done)](const net::Reply &reply) {
        const auto read = flightbooking::readTravellerDepartment(reply);
        const QJsonObject &org = read.data;
        const QString id = org.value(QStringLiteral("O_ID")).toString();
        QVariantMap department;
        const bool answered = read.succeeded();
        if (answered) {
            if (org.contains(QStringLiteral("O_ID")))
                department.insert(QStringLiteral("ORG_ID"), id);
            if (org.contains(QStringLiteral("O_NAME")))
                department.insert(QStringLiteral("ORG_CHECKUSER"), org.value(QStringLiteral("O_NAME")).toString());
        } else {
            department = {{QStringLiteral("ORG_ID"), QStringLiteral("")},
                          {QStringLiteral("ORG_CHECKUSER"), QStringLiteral("")}};
        }
        // Without an O_ID the form's department id is set to a null text, so the department of an
        // earlier traveller does not linger.
        m_form->setDepartmentId(org.contains(QStringLiteral("O_ID")) ? id : QString());
        if (done)
            done(department, answered);
    });
}

void FillInSetup::httpUserNameID()
{
    flightbooking::getPassengerData(this, [this](const net::Reply &reply) {
        const auto read = flightbooking::readCompanyTravellers(reply);
        if (!read.succeeded()) {
            finish(Outcome::Failed);
            return;
        }
        // The chain gets here after a set-up record was stored, so first() has an element to
        // return.
        const QString me = mainDataArray.first().User_ID;
        for (const AP_User_NameModel &user : read.data) {
            if (user.USER_UID != me)
                continue;
            // Several documents come packed, "|" between them: the first one is the traveller's.
            const QStringList fields = travellers::firstDocumentFields(user.Sys_User_NO);
            // The user may change the travellers while the request is under way, and first() must
            // not be called on an empty list.
            if (travellers().isEmpty())
                break;
            // The existing map is copied and changed, so keys not named below, such as the
            // insurance copies, survive. The orgCenterID and orgName of the department step are
            // replaced by this record's, while the form's department id stays.
            QVariantMap first = travellers().first();
            first.insert(QStringLiteral("email"), user.USER_EMAIL);
            first.insert(QStringLiteral("orgID"), user.USER_ORGID);
            first.insert(QStringLiteral("orgCenterID"), user.USER_CONSTCENTERID);
            first.insert(QStringLiteral("costName"), user.USER_CONSTCENTERNAME);
            first.insert(QStringLiteral("userName"), userName);
            first.insert(QStringLiteral("orgName"), user.USER_ORGNAME);
            // value() gives an empty text when the document has too few fields.
            first.insert(QStringLiteral("userType"), fields.value(2));
            first.insert(QStringLiteral("userNo"), fields.value(3));
            first.insert(QStringLiteral("userID"), user.USER_UID);
            first.insert(QStringLiteral("USER_PHONE"), user.USER_PHONE);
            m_form->setTraveller(0, first);
        }
        // Also reached when the signed-in user is not in the list; the traveller then keeps the
        // data set by the earlier steps.
        finish(Outcome::Ready);
    });
}
