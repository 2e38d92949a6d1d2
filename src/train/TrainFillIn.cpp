/*
 * Gathers the train order while the page is filled in and builds the parameters that are sent.
 * start() resets the order and parameters, apply() adds the service's reply, and the setters and
 * choosers add the user's input. Values live both in the form's rows, which the page draws, and in
 * m_order and m_params, which are sent, so a change usually has to reach both. firstGap() is meant
 * to be asked before cacheParams(), which does no checks of its own.
 */
#include "TrainFillIn.h"

#include "TrainOrderTexts.h"

#include <QRegularExpression>

namespace train {

namespace {

using booking::Kind;

const QString RemarkPlaceholder = QStringLiteral("请输入留言");

// A row of the page; a placeholder shows in the captions' grey.
booking::FormRow row(Kind kind, const QString &title = {}, const QString &image = {}, const QString &placeholder = {})
{
    booking::FormRow out;
    out.kind = kind;
    out.title = title;
    out.image = image;
    out.placeholder = placeholder;
    out.placeholderColor = out.titleColor;
    return out;
}

booking::FormSection section(Kind kind, const booking::FormRow &only,
                             booking::FormSection::Header header = booking::FormSection::Header::None)
{
    return booking::FormSection{kind, header, {only}};
}

// Tickets left: the text's leading digits, 0 without any.
int ticketsLeft(const QString &text)
{
    // Only digits at the very start count: "12张" gives 12. A number too large for int also gives
    // 0, as toInt() does on failure.
    static const QRegularExpression digits(QStringLiteral("^\\d+"));
    const QRegularExpressionMatch match = digits.match(text);
    return match.hasMatch() ? match.captured().toInt() : 0;
}

// A missing key gives a null string, which is turned into "" so that the passenger's fields are
// filled with text either way.
QString entryText(const QVariantMap &entry, const char *key)
{
    const QString value = entry.value(QLatin1String(key)).toString();
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

// The checks read the members when they run, not when they are set, so they see the state at the
// time of firstGap(). makeSections() comes last and gives the form its rows before apply() or a
// setter writes to them.
TrainFillIn::TrainFillIn(QObject *parent)
    : QObject(parent)
    , m_form(new booking::OrderForm(this))
{
    using Check = booking::OrderForm::Check;
    auto gap = [](const QString &message) { return std::optional<booking::Gap>(booking::Gap{message, -1}); };
    m_form->setChecks({
        Check::by([this, gap]() -> std::optional<booking::Gap> {
            // Stands before the ticket count, which would otherwise read a default ticket kind for
            // index -1.
            if (m_chosenSeat < 0)
                return gap(QStringLiteral("请选择车票"));
            return std::nullopt;
        }),
        Check::by([this, gap]() -> std::optional<booking::Gap> {
            if (m_form->travellers().isEmpty())
                return gap(QStringLiteral("请选择乘车人"));
            return std::nullopt;
        }),
        Check::by([this, gap]() -> std::optional<booking::Gap> {
            // Exactly enough passes: 3 left for 3 travellers is fine, 2 left for 3 is refused.
            if (ticketsLeft(m_seats.value(m_chosenSeat).moreTickString) < m_form->travellers().size())
                return gap(QStringLiteral("余票不足"));
            return std::nullopt;
        }),
        Check::by([this, gap]() -> std::optional<booking::Gap> {
            // An untouched payment passes once there are types, since the first one then counts as
            // chosen.
            if (m_payTypes.isEmpty())
                return gap(QStringLiteral("请选择支付方式"));
            return std::nullopt;
        }),
        // A business trip needs an approver on every level, shown or not.
        Check::by([this, gap]() -> std::optional<booking::Gap> {
            if (!m_business || !m_approverStop)
                return std::nullopt;
            return gap(*m_approverStop);
        }),
    });
    connect(m_form, &booking::OrderForm::changed, this, [this](Kind kind) {
        // The sums depend on the number of travellers, so they are worked out again here as well
        // as in chooseSeat().
        if (kind == Kind::Traveller)
            writeTotals();
        // The contact typed into its row, or cleared, is the order's.
        if (kind == Kind::Contact)
            m_order.insert("TR_LINK_PHONE", m_form->value(Kind::Contact));
    });
    makeSections();
}

// Replaces both objects whole, so it must run before apply() and the setters; whatever they wrote
// earlier is dropped. The two remarks start as "" so that their keys exist even when nothing is
// typed.
void TrainFillIn::start(const QString &trainNumber, const QString &code, bool business)
{
    m_business = business;
    m_order = QJsonObject{{"TR_CONTENT", ""}, {"TR_NUMBER", trainNumber}};
    m_params = QJsonObject{{"CODE", code}, {"Check_Content", ""}, {"SEAT", trainNumber}};
}

// Rebuilds the whole section list from the members and from what the old rows held. The traveller
// section comes out empty, so a caller that wants to keep the travellers must take them out first
// and set them again, as apply() does.
void TrainFillIn::makeSections()
{
    const QList<booking::FormSection> old = m_form->sections();
    // Value of the first old row of that kind; a null string when there is none, as on the first
    // call from the constructor.
    auto kept = [&](Kind kind) {
        for (const booking::FormSection &s : old)
            for (const booking::FormRow &r : s.rows)
                if (r.kind == kind)
                    return r.value;
        return QString();
    };
    // The approver rows come from the approver levels: they stay whatever is drawn again.
    QList<booking::FormRow> approvers;
    for (const booking::FormSection &s : old)
        for (const booking::FormRow &r : s.rows)
            if (r.kind == Kind::Approver)
                approvers.append(r);
    booking::FormRow departmentRow = row(Kind::Department, QStringLiteral("         审批部门"));
    departmentRow.value = m_departmentName;
    departmentRow.id = m_department;
    const booking::FormSection approval{Kind::Department, booking::FormSection::Header::Approval,
                                        QList<booking::FormRow>{departmentRow} + approvers};
    QList<booking::FormSection> sections;
    sections << section(Kind::Train, row(Kind::Train)) << section(Kind::Seat, row(Kind::Seat))
             << booking::FormSection{Kind::Traveller, booking::FormSection::Header::Travellers, {}};
    booking::FormRow contact = row(Kind::Contact, QStringLiteral("联系手机"), QStringLiteral("ico_tel"));
    contact.hint = QStringLiteral("请输入联系方式");
    contact.value = kept(Kind::Contact);
    sections << section(Kind::Contact, contact);
    // Shown, approval stands fifth of eight sections and all are drawn. Hidden, it goes last of
    // seven, with no message section, and sectionsShown() gives 6. The hidden section has to stay
    // last, because that count leaves out exactly one section at the end.
    if (m_approvalShown)
        sections << approval;
    booking::FormRow provider =
        row(Kind::OrderRemark, QStringLiteral("给服务商留言"), QStringLiteral("ico_service_remark"), RemarkPlaceholder);
    provider.key = QStringLiteral("TR_CONTENT");
    provider.value = kept(Kind::OrderRemark);
    sections << section(Kind::OrderRemark, provider);
    if (m_approvalShown) {
        booking::FormRow approver =
            row(Kind::Message, QStringLiteral("给审批人留言"), QStringLiteral("ico_check_remark"), RemarkPlaceholder);
        approver.key = QStringLiteral("Check_Content");
        approver.value = kept(Kind::Message);
        sections << section(Kind::Message, approver);
    }
    booking::FormRow payment = row(Kind::Payment, QStringLiteral("支付方式"), QStringLiteral("icon_selectpay"),
                                   QStringLiteral("请选择支付方式"));
    // Taken from m_payTypes and not from the old row, so new types must be appended before this
    // runs.
    payment.value = paymentName();
    sections << section(Kind::Payment, payment);
    // A business trip needs an approver on every level even when the company
    // does not check it: the levels stay in the form, past what is drawn.
    if (!m_approvalShown)
        sections << approval;
    m_form->setSections(sections);
}

// Makes a traveller entry with the keys passenger() reads. Name, department and ids come from the
// booker; phone, email and the other name come from the contact record and are "" without one. The
// cost centre stays empty here until applyCostCentre() fills it.
QVariantMap TrainFillIn::bookerEntry(const UserDataModel &booker, const std::optional<QJsonObject> &link)
{
    auto linkText = [&](const char *key) {
        return link ? link->value(QLatin1String(key)).toVariant().toString() : QString();
    };
    auto text = [](const QString &value) { return value.isNull() ? QStringLiteral("") : value; };
    return QVariantMap{
        {"userName", text(booker.User_Name)},
        {"otherName", text(linkText("SL_NAME"))},
        {"orgName", text(booker.Org_Name)},
        {"orgID", text(booker.Org_Id)},
        {"userType", text(booker.User_Type)},
        {"userNo", text(booker.User_No)},
        {"userID", text(booker.User_ID)},
        {"USER_PHONE", text(linkText("SL_PHONE"))},
        {"email", text(linkText("SL_EMAIL"))},
        {"orgCenterID", ""},
        {"orgConstcentName", ""},
        {"userGO", ""},
        {"userTO", ""},
        {"PE_PROJECTNO", ""},
    };
}

// The order of steps matters: booker, department, approval flag and payment types are stored first
// because makeSections() reads them, and the travellers are set after it. A failed read leaves the
// journey, booker, seats and travellers as they were.
void TrainFillIn::apply(const net::Result<OrderData> &read)
{
    if (read.succeeded()) {
        const OrderData &data = read.data;
        m_journey = data.journey;
        m_order.insert("TR_DURATION", m_journey.duration);
        m_order.insert("TR_FDATE", m_journey.IDATE);
        m_order.insert("TR_FNAME", m_journey.F_name);
        m_order.insert("TR_TNAME", m_journey.T_name);
        m_order.insert("TR_FTIME", m_journey.F_time);
        m_order.insert("TR_TTIME", m_journey.T_time);
        m_booker = data.booker;
        m_order.insert("TR_LINK_NAME", m_booker.User_Name);
        m_department = m_booker.Org_Id;
        m_departmentName = m_booker.Org_Name;
        if (data.customerLink) {
            const QString phone = data.customerLink->value("SL_PHONE").toVariant().toString();
            m_order.insert("TR_LINK_PHONE", phone);
            m_order.insert("TR_LINK_EMAIL", data.customerLink->value("SL_EMAIL").toVariant().toString());
            // Set before makeSections(), which carries the row's value over into the new contact
            // row.
            m_form->set(Kind::Contact, 0, phone);
        }
        // Without a flag in the reply, m_approvalShown keeps its value and "Is_Check" is not
        // written. A "1" on a trip that is not business still sends "0".
        if (data.isCheck) {
            m_approvalShown = *data.isCheck == QLatin1String("1") && m_business;
            m_params.insert("Is_Check", m_approvalShown ? "1" : "0");
        }
        m_payTypes.append(payTypesFor(data.payTypes, m_business));
        // A copy taken before makeSections() empties the section; the booker goes behind any
        // travellers already there.
        QList<QVariantMap> travellers = m_form->travellers();
        travellers.append(bookerEntry(m_booker, data.customerLink));
        // Appended, so an index already in m_chosenSeat still means the same ticket kind.
        m_seats.append(data.seats);
        makeSections();
        m_form->setTravellers(travellers);
    }
    // Runs after makeSections(), so the name lands in the new payment row; without types it does
    // nothing.
    writePayment();
}

void TrainFillIn::applyCostCentre(const CostCentre &centre)
{
    const QList<QVariantMap> &travellers = m_form->travellers();
    for (int i = 0; i < travellers.size(); ++i) {
        // Matched by user ID and not by position; only the first match is updated.
        if (travellers[i].value("userID").toString() != m_booker.User_ID)
            continue;
        m_form->updateTraveller(i, "orgCenterID", centre.id);
        m_form->updateTraveller(i, "orgConstcentName", centre.name);
        return;
    }
}

void TrainFillIn::chooseSeat(int index)
{
    // An index out of range keeps the earlier choice. m_chosenSeat therefore is -1 or valid, which
    // lets writeTotals() and totalText() index the list directly.
    if (index < 0 || index >= m_seats.size())
        return;
    m_chosenSeat = index;
    writeTotals();
}

// Puts the fees for all travellers into the order and announces the new total. Before a choice it
// does neither, so the order has no fee keys until then.
void TrainFillIn::writeTotals()
{
    if (m_chosenSeat < 0)
        return;
    const MoreTicket_Model &seat = m_seats[m_chosenSeat];
    const TrainSums sum = sums(seat.amountString, seat.formalitiesString, int(m_form->travellers().size()));
    m_order.insert("TR_FEE", sum.fee);
    m_order.insert("TR_SERVICE_FEE", sum.serviceFee);
    m_order.insert("TR_SHOULD_FEE", sum.shouldFee);
    emit totalChanged(totalText());
}

QString TrainFillIn::totalText() const
{
    if (m_chosenSeat < 0)
        return QStringLiteral("总金额 ¥0.0");
    const MoreTicket_Model &seat = m_seats[m_chosenSeat];
    return fillInTotal(seat.amountString, seat.formalitiesString, int(m_form->travellers().size()));
}

QStringList TrainFillIn::payNames() const
{
    QStringList out;
    for (const trainPayType_Model &type : m_payTypes)
        out.append(type.PT_NAME);
    return out;
}

QString TrainFillIn::paymentName() const
{
    if (m_payTypes.isEmpty())
        return {};
    // -1 means nothing was chosen, and the first type is used without being recorded as a choice;
    // writePayment() applies the same rule.
    return m_payTypes.value(m_chosenPay < 0 ? 0 : m_chosenPay).PT_NAME;
}

// Writes name, id and type together, so the order never mixes two payment types, and shows the
// name in the form.
void TrainFillIn::writePayment()
{
    if (m_payTypes.isEmpty())
        return;
    const trainPayType_Model &type = m_payTypes[m_chosenPay < 0 ? 0 : m_chosenPay];
    m_order.insert("TR_PAY_MENTT", type.PT_NAME);
    m_order.insert("TR_PAY_MENT_ID", type.PT_RE_ID);
    m_order.insert("TR_PAY_TYPE", type.PT_G_OR_S);
    m_form->set(Kind::Payment, 0, type.PT_NAME);
}

// The name is the only key: of two types with the same name the first is taken, and an unknown
// name changes nothing.
void TrainFillIn::choosePayment(const QString &name)
{
    for (int i = 0; i < m_payTypes.size(); ++i) {
        if (m_payTypes[i].PT_NAME == name) {
            m_chosenPay = i;
            writePayment();
            return;
        }
    }
}

void TrainFillIn::setContactPhone(const QString &phone)
{
    // Touches the form only; the order's "TR_LINK_PHONE" is written by the changed handler in the
    // constructor and by apply().
    m_form->set(Kind::Contact, 0, phone);
}

QString TrainFillIn::contactPhone() const
{
    return m_form->value(Kind::Contact);
}

void TrainFillIn::setProviderRemark(const QString &text)
{
    // Written here directly, as the changed handler copies only the contact into the order.
    m_order.insert("TR_CONTENT", text);
    m_form->set(Kind::OrderRemark, 0, text);
}

void TrainFillIn::setApproverRemark(const QString &text)
{
    // Goes to the parameters, beside the order and not inside it.
    m_params.insert("Check_Content", text);
    m_form->set(Kind::Message, 0, text);
}

std::optional<QString> TrainFillIn::firstGap() const
{
    if (const auto gap = m_form->firstGap())
        return gap->message;
    return std::nullopt;
}

// Combines one traveller with the chosen ticket kind. Price, service fee and shouldFee are amounts
// for a single passenger, so each passenger of an order carries the same ones.
QJsonObject TrainFillIn::passenger(const QVariantMap &entry, const MoreTicket_Model &seat, const QString &shouldFee)
{
    return QJsonObject{
        {"TP_PE_PHONE", entryText(entry, "USER_PHONE")},
        {"TP_USER_ID", entryText(entry, "userID")},
        {"TP_PE_NO", entryText(entry, "userNo")},
        {"TP_PE_CLASS", entryText(entry, "userType")},
        {"TP_COST_ID", entryText(entry, "orgCenterID")},
        {"TP_PE_NAME", entryText(entry, "userName")},
        {"TP_ORG_ID", entryText(entry, "orgID")},
        {"TP_PE_TYPE", "成人"},
        {"TP_PROJECT_NO", entryText(entry, "PE_PROJECTNO")},
        {"TP_PE_SERVICE_FEE", seat.formalitiesString},
        {"TP_PRICE", seat.amountString},
        {"TP_PE_SHOULD_FEE", shouldFee},
        {"TP_SEATNAME", seat.seatString},
        {"TP_SEATTYPE", seat.train_numString},
    };
}

// Adds the approvers, order and passengers to m_params and returns a copy. The keys are
// overwritten on each call, so a second tap does not double the passengers, and params() shows the
// result afterwards.
QJsonObject TrainFillIn::cacheParams(const QJsonArray &orgCheck)
{
    // value() gives a default ticket kind when nothing is chosen; the passengers would then go out
    // without a real seat or price, which is why firstGap() has to pass first.
    const MoreTicket_Model seat = m_seats.value(m_chosenSeat);
    const QList<QVariantMap> &travellers = m_form->travellers();
    const QString shouldFee = sums(seat.amountString, seat.formalitiesString, int(travellers.size())).passengerFee;
    QJsonArray passengers;
    for (const QVariantMap &entry : travellers)
        passengers.append(passenger(entry, seat, shouldFee));
    m_params.insert("Sys_Org_Check", orgCheck);
    // Stores the order as it is now; later changes to m_order reach the parameters only with the
    // next call.
    m_params.insert("Sys_Train_Order", m_order);
    m_params.insert("Sys_Train_Passengers", passengers);
    return m_params;
}

} // namespace train
