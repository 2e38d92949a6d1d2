/*
 * Answers the order, approval, refund, rebooking and payment operations from JSON files in the
 * data directory, with what was done during the run laid over them. A request passes answers(),
 * which checks that its order or fee is known, then reply(), which builds a detail, adapts a list,
 * records an action or hands out a payment link. storedDetail() finds the order untouched by the
 * run; orderDetail(), reflectRun() and passengerSigns() put the run's cancellations, payments,
 * decisions and applications on copies of the data. These live in the object's sets and maps, so
 * the files stay as they were. A payment counts only once answerPayPage() is asked for the confirm
 * path, not when payment() gives the link.
 */
#include "OrderSamples.h"

#include "OrderCriteria.h"
#include "SampleClock.h"
#include "SampleService.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace {

// Given to an online-paid order whose row names no payment type id; see detailFromRow(), which
// otherwise falls back to the monthly id below.
const QString kOnlinePayTypeId = QStringLiteral("ba096167-e5a4-4c34-8135-1f601855c9e2");
const QString kMonthlyPayTypeId = QStringLiteral("7c1e0d52-3a44-4f0b-9f8e-2b6a1c0e9d11");
// Every passenger built from a list row carries this one user id, so it cannot tell passengers
// apart; PE_ID does.
const QString kSampleUserId = QStringLiteral("6F1C2A9E-3B4D-4E8A-9C21-7D5B0E4F8A13");

// The lists whose orders have a detail; approvals come last.
const char *const kOrderLists[] = {"Get_Order_DataList", "Get_Sign_DataList_For_Sign"};
// Read after kOrderLists, and loadRows() keeps the first row of an id: an order found in both
// groups keeps its order-list row and is not marked as an approval.
const char *const kApprovalLists[] = {"Get_Check_DataList", "Get_Check_OK_DataList"};

// What a list row does not say about a traveller, looked up by name when a detail is built from
// the row. The texts are plain char pointers and have to be read with QString::fromUtf8.
struct Person
{
    const char *name;
    const char *document;
    const char *phone;
    const char *department;
    const char *costCentre;
};

// The first entry has a second role: person() returns it for unknown names, and its name is the
// passenger detailFromRow() assumes when a row lists none. Keep it first.
const Person kPeople[] = {
    {"王伟", "110101198801011234", "13800138000", "市场部", "市场费用"},
    {"李娜", "310101199002022345", "13900139001", "销售部", "销售费用"},
    {"张敏", "440101198703033456", "13700137002", "财务部", "管理费用"},
    {"刘洋", "440301199104044567", "13600136003", "研发部", "研发费用"},
    {"陈静", "330101198905055678", "13500135004", "市场部", "市场费用"},
    {"杨帆", "320101199206066789", "13400134005", "行政部", "管理费用"},
    {"赵磊", "420101198607077890", "13300133006", "销售部", "销售费用"},
    {"黄蕾", "510101199308088901", "13200132007", "人事部", "管理费用"},
};

// Matches the whole name. An unknown traveller gets the first entry's document, phone and
// department, while the detail still shows the name from the row, as the caller takes PE_NAME from
// there. The reference points into the static table, so it stays valid.
const Person &person(const QString &name)
{
    for (const Person &p : kPeople)
        if (name == QString::fromUtf8(p.name))
            return p;
    return kPeople[0];
}

// Takes the first two characters of a flight number. A code not in the table comes back unchanged,
// so flight "ZZ100" shows "ZZ" as its airline rather than an empty text.
QString airline(const QString &code)
{
    static const QHash<QString, QString> names{
        {"CA", "中国国航"}, {"MU", "东方航空"}, {"CZ", "南方航空"}, {"ZH", "深圳航空"},
        {"HU", "海南航空"}, {"FM", "上海航空"}, {"3U", "四川航空"}, {"MF", "厦门航空"},
    };
    return names.value(code, code);
}

// The city's name is always put in front: "北京" gives "北京首都机场T3", and a city not in the table, such
// as "青岛", gives "青岛机场".
QString airport(const QString &city)
{
    static const QHash<QString, QString> names{
        {"北京", "首都机场T3"}, {"上海", "虹桥机场T2"}, {"广州", "白云机场"},   {"深圳", "宝安机场T3"},
        {"成都", "双流机场T2"}, {"杭州", "萧山机场T3"}, {"西安", "咸阳机场T3"}, {"南京", "禄口机场T2"},
        {"重庆", "江北机场T3"}, {"武汉", "天河机场T3"}, {"天津", "滨海机场T2"},
    };
    return city + names.value(city, QStringLiteral("机场"));
}

// The discount is chosen by the exact seat code; any code outside the table, an empty one
// included, gives "80".
QString rebate(const QString &seat)
{
    static const QHash<QString, QString> rebates{{"Y", "100"}, {"B", "85"}, {"M", "75"}, {"H", "60"}};
    return rebates.value(seat, QStringLiteral("80"));
}

// Fixed notation with two decimals, so 580 becomes "580.00" and large amounts never turn into
// exponents.
QString money(double amount)
{
    return QString::number(amount, 'f', 2);
}

// Looks for the words inside the text, so a payment type with further words around them still
// counts as online.
bool paysOnline(const QJsonObject &order)
{
    const QString type = order.value("ORDER_SUBPMTYPE").toString();
    return type.contains(QStringLiteral("网上支付")) || type.contains(QStringLiteral("易宝支付"));
}

// All three must hold: untouched, unpaid and paid online. An unpaid order on monthly settlement
// does not wait for a payment, so orderDetail() leaves its time alone.
bool awaitsPayment(const QJsonObject &order)
{
    return order.value("ORDER_STATES").toString().contains(QStringLiteral("原始"))
        && order.value("ORDER_PAYSTATIS").toString().contains(QStringLiteral("未付款")) && paysOnline(order);
}

// Every row of every "Sys_Order" list in a data file (cases and default alike).
void collectRows(const QJsonValue &value, QList<QJsonObject> &rows)
{
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectRows(item, rows);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Rows are taken whole and not searched further. A "Sys_Order" that is an object, as in a
        // detail, is no list and is walked like any other value. An order present in several cases
        // is collected several times; callers have to cope with duplicates.
        if (it.key() == QLatin1String("Sys_Order") && it.value().isArray()) {
            for (const QJsonValue &row : it.value().toArray())
                rows << row.toObject();
        } else {
            collectRows(it.value(), rows);
        }
    }
}

// "RET" is present even on failure, as an empty object, so a reader can take it as an object in
// both outcomes.
QJsonObject failure(const QString &error)
{
    return {{"FAG", "0"}, {"Error", error}, {"RET", QJsonObject{}}};
}

// The outer "FAG" is "1" even when the payment is refused: the outcome is in the inner "Fag", with
// the link or the reason in "RETVALUE". The callback is left out unless there is one, which
// payment() gives only on success.
QJsonObject paymentReply(const QString &fag, const QString &value, const QString &callback = {})
{
    QJsonObject ret{{"Fag", fag}, {"RETVALUE", value}};
    if (!callback.isEmpty())
        ret.insert("CallbackUrl", callback);
    return {{"FAG", "1"}, {"Error", ""}, {"RET", ret}};
}

// The title is escaped here, the body is inserted as markup: whoever builds the body must escape
// the values in it. Both go into one arg() call, which replaces in a single pass, so a "%1" or
// "%2" inside the title or body is not taken for a placeholder.
QByteArray html(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<title>%1</title><style>body{font-family:sans-serif;margin:24px;color:#333}"
                          "h1{font-size:20px}p{font-size:15px}button{width:100%;height:44px;border:none;"
                          "border-radius:5px;background:#079ceb;color:#fff;font-size:17px}</style></head>"
                          "<body><h1>%1</h1>%2</body></html>")
        .arg(title.toHtmlEscaped(), body)
        .toUtf8();
}

// Every fee entry (an object with "SSID") anywhere in a reply that passes the test.
QList<QJsonObject> feeEntries(const QJsonValue &root, const std::function<bool(const QJsonObject &)> &wanted)
{
    QList<QJsonObject> found;
    // A std::function held by name, because the lambda has to call itself; it captures itself and
    // the result list by reference and is used only within this call.
    std::function<void(const QJsonValue &)> walk = [&](const QJsonValue &value) {
        if (value.isArray()) {
            for (const QJsonValue &item : value.toArray())
                walk(item);
        } else if (value.isObject()) {
            const QJsonObject object = value.toObject();
            // A match does not end the search: the entry's own values are walked too, and the same
            // fee in several cases of a file is found once for each.
            if (object.contains("SSID") && wanted(object))
                found << object;
            for (const QJsonValue &item : object)
                walk(item);
        }
    };
    walk(root);
    return found;
}

} // namespace

// No file is opened here; each is read when an operation needs it, so a wrong directory shows only
// as empty lists and unknown orders.
OrderSamples::OrderSamples(QString dataDir)
    : m_dataDir(std::move(dataDir))
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
}

// The operations that reply() answers. A name added here needs a branch in reply() too, or it
// falls through to recordAction() as an action. The order and approval lists are not among them:
// they are adapted by reflectRun() and filterOrders().
bool OrderSamples::handles(const QString &funName)
{
    static const QSet<QString> names{
        "Get_Order_Detail", "Get_Sign_DataList_Ex", "Get_Sign_Pay_DataList", "OnLine_Pay_Ticket", "Yee_Pay_Ticket",
        "OnLine_Pay_Sign",  "Yee_Pay_Sign",         "Set_Cannel_Order",      "SubMit_Check",      "Add_Refound",
        "Add_Sign",         "Get_Refound_DataList",
    };
    return names.contains(funName);
}

// Tells beforehand whether reply() has something to work on: an unknown order or fee gives false.
// It matters most for the actions, since recordAction() does not look the order up again.
bool OrderSamples::answers(const QString &funName, const QJsonObject &envelope) const
{
    if (!handles(funName))
        return false;
    const QString data = SampleService::textAt(envelope, QStringLiteral("Params.DATA")).value_or(QString());
    // The approval names its order "ORDER_ID", the cancellation and the "Add_" operations
    // "Order_ID"; recordAction() reads the same two spellings.
    if (funName == QLatin1String("SubMit_Check"))
        return storedDetail(SampleService::textAt(envelope, QStringLiteral("Params.ORDER_ID")).value_or(QString()))
            .has_value();
    if (funName == QLatin1String("Set_Cannel_Order") || funName.startsWith(QLatin1String("Add_")))
        return storedDetail(SampleService::textAt(envelope, QStringLiteral("Params.Order_ID")).value_or(QString()))
            .has_value();
    if (funName == QLatin1String("Get_Order_Detail") || funName.endsWith(QLatin1String("_Pay_Ticket")))
        return storedDetail(data).has_value();
    if (funName.endsWith(QLatin1String("_Pay_Sign")))
        return fee(data).has_value();
    // What remains are the lists of rebookings, refunds and waiting fees; they start from the data
    // file's reply and need no known id.
    return true;
}

// fileReply is the starting point for the lists and the actions; details and payments are worked
// out without it. origin is needed by payments alone, whose links must lead back to this service.
QJsonObject OrderSamples::reply(const QString &funName, const QJsonObject &envelope, const QJsonObject &fileReply,
                                const QString &origin)
{
    const QJsonObject params = envelope.value("Params").toObject();
    const QString data = SampleService::textAt(params, QStringLiteral("DATA")).value_or(QString());
    if (funName == QLatin1String("Get_Order_Detail"))
        return orderDetail(data);
    if (funName == QLatin1String("Get_Sign_DataList_Ex"))
        return passengerSigns(params, fileReply);
    if (funName == QLatin1String("Get_Refound_DataList"))
        return passengerRefunds(params, fileReply);
    if (funName == QLatin1String("Get_Sign_Pay_DataList"))
        return pendingFees(fileReply);
    // "_Pay_Sign" is tested in full because "Add_Sign" ends with "_Sign" as well and has to reach
    // recordAction() below.
    if (funName.endsWith(QLatin1String("_Ticket")) || funName.endsWith(QLatin1String("_Pay_Sign")))
        return payment(funName, data, origin);
    return recordAction(funName, params, fileReply);
}

// Keeps what the user did for later replies to reflect. A cancellation is decided by the run's
// state alone; the other three actions are kept only after the data file's reply accepted them,
// and that reply is returned unchanged.
QJsonObject OrderSamples::recordAction(const QString &funName, const QJsonObject &params, const QJsonObject &fileReply)
{
    const auto param = [&params](const char *key) {
        return SampleService::textAt(params, QLatin1String(key)).value_or(QString());
    };
    if (funName == QLatin1String("Set_Cannel_Order")) {
        const QString orderId = param("Order_ID");
        // A paid order cannot be cancelled. The call itself still succeeds ("FAG" is "1"); the
        // refusal is the "0" in "DATA", and nothing is recorded.
        if (m_paidOrders.contains(orderId))
            return {{"FAG", "1"}, {"Error", ""}, {"RET", QJsonObject{{"DATA", "0"}}}};
        // A set, so cancelling twice changes nothing and answers "1" again.
        m_cancelled.insert(orderId);
        return {{"FAG", "1"}, {"Error", ""}, {"RET", QJsonObject{{"DATA", "1"}}}};
    }
    // The data file may refuse (a case of its own); only an accepted request counts.
    if (fileReply.value("FAG").toString() != QLatin1String("1"))
        return fileReply;
    if (funName == QLatin1String("SubMit_Check")) {
        const QString orderId = param("ORDER_ID");
        // The first decision stands.
        if (isDecided(orderId))
            return failure(QStringLiteral("该订单已审批,无需重复审批"));
        // Put in front so that reflectRun() lists the newest decision first; the map below has the
        // decision itself. Both must be filled together, as the list looks each id up in the map.
        m_decided.prepend(orderId);
        // Only "1" agrees; any other value, a missing one included, is kept as a refusal.
        m_decisions.insert(orderId,
                           param("Yes_Or_No") == QLatin1String("1") ? QStringLiteral("通过") : QStringLiteral("否决"));
        m_remarks.insert(orderId, param("Check_Content"));
    } else if (funName == QLatin1String("Add_Refound")) {
        // Ids are separated by commas and empty parts are dropped, so "P1,,P2" marks two
        // passengers. Applying again for the same passenger replaces the time of the application.
        for (const QString &peId : param("PE_IDS").split(u',', Qt::SkipEmptyParts)) {
            m_refunding.insert(peId.trimmed());
            m_refundApplied.insert(peId.trimmed(), now());
        }
        // Kept by order as well, since a row of the order list has no passenger ids for
        // runOrderRow() to look at.
        m_refundOrders.insert(param("Order_ID"));
    } else if (funName == QLatin1String("Add_Sign")) {
        // Eight fields per passenger, the PE_ID first.
        const QString now = this->now();
        // Passengers are separated by "|", their fields by ",". For
        // "P1,2026-03-02,08:00,10:10,ZZ100,Y,,", P1 asks for seat Y on ZZ100 that day, from 08:00
        // to 10:10. Fields after the sixth are not read, and value() gives an empty text where an
        // entry is too short.
        for (const QString &entry : param("PE_IDS").split(u'|', Qt::SkipEmptyParts)) {
            const QStringList f = entry.split(u',');
            const QString peId = f.value(0).trimmed();
            m_rebooking.insert(peId);
            // Appended, so a passenger's earlier applications in the run stay and passengerSigns()
            // shows them in the order they were made.
            m_signApplications[peId].append(QJsonObject{{"PE_Sign_States", QStringLiteral("改期中")},
                                                        {"PE_Sign_Time", now},
                                                        {"PE_Sign_Date", f.value(1)},
                                                        {"PE_Sign_S_Time", f.value(2)},
                                                        {"PE_Sign_E_Time", f.value(3)},
                                                        {"PE_Sign_FlightNo", f.value(4)},
                                                        {"PE_Sign_Seat", f.value(5)},
                                                        {"PE_Sign_Fee", "0.00"}});
        }
    }
    return fileReply;
}

// Decided either in this run or already in the data file, whose decided orders are collected from
// every case and not just from the default reply.
bool OrderSamples::isDecided(const QString &orderId) const
{
    if (m_decisions.contains(orderId))
        return true;
    QList<QJsonObject> rows;
    collectRows(readFile(QStringLiteral("Get_Check_OK_DataList")), rows);
    return std::any_of(rows.begin(), rows.end(),
                       [&orderId](const QJsonObject &row) { return row.value("ORDER_ID").toString() == orderId; });
}

// --- order details

QJsonObject OrderSamples::readFile(const QString &name) const
{
    // The file is read anew on each call, so an edited data file takes effect at once, except for
    // the list rows that loadRows() keeps.
    QFile file(QDir(m_dataDir).filePath(QStringLiteral("App/%1.json").arg(name)));
    // A file that cannot be opened gives an empty object, and so does one that is not valid JSON
    // or holds no object at the top. Callers then see empty lists, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Fills the index of list rows by order id on first use; storedDetail() and reflectRun() call it
// before they touch m_rows. It runs once per object, so later edits to the list files do not reach
// the index.
void OrderSamples::loadRows() const
{
    if (m_rowsLoaded)
        return;
    m_rowsLoaded = true;
    auto load = [this](const char *file, bool approval) {
        QList<QJsonObject> rows;
        collectRows(readFile(QString::fromLatin1(file)), rows);
        for (const QJsonObject &row : rows) {
            const QString id = row.value("ORDER_ID").toString();
            // Rows without an id cannot be looked up and are skipped. For a repeated id the first
            // row stays, which makes the order of the two loops below matter.
            if (id.isEmpty() || m_rows.contains(id))
                continue;
            m_rows.insert(id, row);
            if (approval)
                m_approvalRows.insert(id);
        }
    };
    for (const char *file : kOrderLists)
        load(file, false);
    for (const char *file : kApprovalLists)
        load(file, true);
}

// Looks in three places, the most exact first: a written case of the detail file, a detail built
// from the order's list row, then the booked orders. The result is a whole reply without the run's
// changes; callers that show it must add those, as orderDetail() does.
std::optional<QJsonObject> OrderSamples::storedDetail(const QString &orderId) const
{
    const QJsonObject file = readFile(QStringLiteral("Get_Order_Detail"));
    for (const QJsonValue &entry : file.value("cases").toArray()) {
        const QJsonObject candidate = entry.toObject();
        if (candidate.value("when").toObject().value("Params.DATA").toString() == orderId)
            return candidate.value("reply").toObject();
    }
    loadRows();
    // The hook for booked orders may be unset, and it is not asked about an empty id. Either way
    // the order counts as unknown.
    if (!m_rows.contains(orderId))
        return m_booked && !orderId.isEmpty() ? m_booked(orderId) : std::nullopt;
    return QJsonObject{
        {"FAG", "1"}, {"Error", ""}, {"RET", detailFromRow(m_rows.value(orderId), m_approvalRows.contains(orderId))}};
}

// Builds a full detail from the few fields of a list row, so that an order without a written case
// can still be opened. approval decides whether it gets an approval step. The ids are derived from
// the order id and positions, so they are the same on every call and what the run noted by PE_ID
// keeps matching.
QJsonObject OrderSamples::detailFromRow(const QJsonObject &row, bool approval) const
{
    const QString id = row.value("ORDER_ID").toString();
    // An empty field takes the fallback just like a missing one. So does a JSON number, since
    // toString() yields an empty text for it.
    auto text = [&row](const char *key, const QString &fallback = {}) {
        const QString value = row.value(QLatin1String(key)).toString();
        return value.isEmpty() ? fallback : value;
    };
    QJsonObject order{
        {"ORDER_STATES", text("ORDER_STATES", QStringLiteral("原始"))},
        {"ORDER_PAYSTATIS", text("ORDER_PAYSTATIS", QStringLiteral("未付款"))},
        {"ORDER_ID", id},
        {"ORDER_SHOULD_FEE", text("ORDER_SHOULD_FEE", QStringLiteral("0.00"))},
        {"ORDER_LINKPHONE", text("ORDER_LINKPHONE", QStringLiteral("13800138000"))},
        {"ORDER_TRAVELCONTENT", text("ORDER_TRAVELCONTENT", QStringLiteral("拜访客户"))},
        {"ORDER_CONTENT", ""},
        {"ORDER_NDPCONTENT", text("ORDER_NDPCONTENT")},
        {"ORDER_APCONTENT", text("ORDER_APCONTENT")},
        {"ORDER_NPTYPE", ""},
        {"ORDER_NSAILTYPE", ""},
        {"ORDER_APTYPE", ""},
        {"ORDER_SUBPMTYPE", text("ORDER_SUBPMTYPE", QStringLiteral("月结"))},
        {"ORDER_TRAVELNO", text("ORDER_TRAVELNO")},
        {"ORDER_SUBPMTYPE_ID", text("ORDER_SUBPMTYPE_ID", kMonthlyPayTypeId)},
        {"ORDER_ISWEB", text("ORDER_ISWEB", QStringLiteral("因公"))},
        {"ORDER_ACCEPTDATE", text("ORDER_ACCEPTDATE")},
    };
    // Asks the row, not the new object: there the id was already filled with the monthly default
    // and would never be empty.
    if (paysOnline(order) && text("ORDER_SUBPMTYPE_ID").isEmpty())
        order.insert("ORDER_SUBPMTYPE_ID", kOnlinePayTypeId);

    // Accepts both comma forms and the Chinese enumeration mark. Empty names are removed, so a
    // trailing separator adds no passenger and does not distort the division of the fare.
    QStringList names = text("ORDER_PE", QStringLiteral("王伟")).split(QRegularExpression(QStringLiteral("[,，、]")));
    names.removeAll(QString());
    QList<QStringList> segments;
    // Segments with fewer than 11 fields are dropped whole; the loop below reads up to index 10
    // without checking again.
    for (const QString &segment : text("ORDER_SAIL").split(u'|')) {
        const QStringList fields = segment.split(u',');
        if (fields.size() >= 11)
            segments << fields;
    }
    // Each passenger's record on each segment pays 50 tax, 20 insurance and 20
    // service; the fares share the rest in whole yuan (the first records a yuan
    // more), so that the parts add up to the total as the price card sums them.
    const qsizetype records = segments.size() * names.size();
    // Two segments and two passengers make 4 records. A total of 2363 less 4 × 90 leaves 2003: the
    // fare is 500 with 3 yuan over, so the first three records cost 501 and the last 500. A total
    // below the fixed charges gives fares of 0, not negative ones.
    const double fares = qMax(0.0, order.value("ORDER_SHOULD_FEE").toString().toDouble() - 90.0 * double(records));
    // Without usable segments there are no records; the test avoids a division by zero and both
    // lists stay empty.
    const double fare = records ? std::floor(fares / double(records)) : 0;
    const qsizetype dearer = records ? qsizetype(std::lround(fares - fare * double(records))) : 0;
    // Records are numbered segment by segment, passenger by passenger within each: s *
    // names.size() + p. Both uses below must count this way for the shares to add up.
    const auto saleOf = [&](qsizetype record) { return money(record < dearer ? fare + 1 : fare); };

    QJsonArray sails;
    QJsonArray passengers;
    for (int s = 0; s < segments.size(); ++s) {
        const QStringList &f = segments.at(s);
        // For order "A1" the second segment is "A1-S2", and its first passenger's record is
        // "A1-P21". The segment's id is repeated in each of its passenger records, which is how
        // passengerSigns() finds the flight from a PE_ID.
        const QString sailId = QStringLiteral("%1-S%2").arg(id).arg(s + 1);
        const QDateTime from = QDateTime::fromString(f.at(5), QStringLiteral("yyyy-MM-dd HH:mm"));
        const QDateTime to = QDateTime::fromString(f.at(6), QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString flight = f.at(9);
        // Fields 5 and 6 are "yyyy-MM-dd HH:mm": the first ten characters are the day, the five
        // from position 11 the time. A flight from 08:00 to 10:10 gets a "SAIL_TIME" of 130
        // minutes; if either time cannot be parsed it is 120. The fare shown is that of the
        // segment's first passenger record.
        sails << QJsonObject{
            {"SAIL_ECITYAIRPORT", airport(f.at(2))},
            {"SAIL_ENDTERMINAL", "T2"},
            {"SAIL_TERMINAL", "T3"},
            {"SAIL_SCITYAIRPORT", airport(f.at(1))},
            {"SAIL_ETIME", f.at(6).mid(11, 5)},
            {"SAIL_SDATE", f.at(5).left(10) + QStringLiteral(" 00:00:00")},
            {"SAIL_ACFLIGHTNO", flight},
            {"SAIL_ACNAME", airline(flight.left(2))},
            {"SAIL_STIME", f.at(5).mid(11, 5)},
            {"SAIL_PLANE_FEE", "50"},
            {"SAIL_SEAT", f.at(10)},
            {"SAIL_SCITYNAME", f.at(1)},
            {"SAIL_ECITYNAME", f.at(2)},
            {"SAIL_ID", sailId},
            {"SAIL_TIME", QString::number(from.isValid() && to.isValid() ? from.secsTo(to) / 60 : 120)},
            {"SAIL_T_MINFEE", saleOf(s * names.size())},
            {"SAIL_EDATE", f.at(6).left(10) + QStringLiteral(" 00:00:00")},
            {"SAIL_END_SAIL_REBATE", rebate(f.at(10))},
            {"SAIL_AC", flight.left(2)},
        };
        // A passenger appears once on every segment, so three names on two segments give six
        // records, each with its own PE_ID; refunds and rebookings are noted for one record, not
        // for the person.
        for (int p = 0; p < names.size(); ++p) {
            const Person &who = person(names.at(p));
            passengers << QJsonObject{
                {"PE_NAME", names.at(p)},
                {"SAIL_ID", sailId},
                {"PE_Sign_States", ""},
                {"PE_SERVICE_MONEY_FEE", "20"},
                {"PE_SALE_FEE", saleOf(s * names.size() + p)},
                {"PE_PLANE_FEE", "50"},
                {"PE_FUEL_FEE", "0"},
                {"PE_SAFETY_FEE", "20"},
                {"PE_ID", QStringLiteral("%1-P%2%3").arg(id).arg(s + 1).arg(p + 1)},
                {"ORDER_ID", id},
                {"PE_USER_ID", kSampleUserId},
                {"PE_NO", QString::fromUtf8(who.document)},
                {"PE_CLASS", "身份证"},
                {"PE_PHONE", QString::fromUtf8(who.phone)},
                {"PE_Org_Name", QString::fromUtf8(who.department)},
                {"PE_PROJECTNO", "P-2026-01"},
                {"PE_UATP_CARDNO", ""},
                {"PE_REFOUND", ""},
                {"PE_Cost_Name", QString::fromUtf8(who.costCentre)},
            };
        }
    }

    QJsonObject ret{
        {"Sys_Order", order},
        {"Sys_Order_Link", QJsonArray{QJsonObject{{"OL_PHONE", order.value("ORDER_LINKPHONE")}}}},
        {"Sys_Passengers", passengers},
        {"Sys_Sail", sails},
        {"Is_Check", approval ? "1" : "0"},
        {"Sys_Order_Check",
         QJsonObject{{"CHECK_ORG_NAME", approval ? "市场部" : ""},
                     {"CHECK_CONTENT", approval ? "拜访客户，请审批" : ""}}},
        {"Sys_Order_Check_Ex", QJsonArray{}},
    };
    if (approval) {
        const QString state = text("ORDER_CHECKSTATES", QStringLiteral("未审批"));
        // Whatever is not "未审批" counts as decided, and only "通过" as agreed; another text would
        // therefore read as refused, with an empty remark.
        const bool decided = state != QStringLiteral("未审批");
        const bool agreed = state == QStringLiteral("通过");
        QString remark;
        if (state == QStringLiteral("通过"))
            remark = QStringLiteral("同意");
        else if (state == QStringLiteral("否决"))
            remark = QStringLiteral("行程不符合差旅标准");
        // The single step has the codes samples::approvalBySteps() reads: "否决" gives state "1"
        // with content "0", which is read back as "否决". A waiting step has state "0" and empty
        // content, and that is the step orderDetail() fills in.
        ret.insert("Sys_Order_Check_Ex",
                   QJsonArray{QJsonObject{{"CHECKEX_USER_NAME", "张敏"},
                                          {"CHECKEX_STATES", decided ? "1" : "0"},
                                          {"CHECKEX_HF_CHECK_CONTENT", remark},
                                          {"CHECKEX_INDEX", "1"},
                                          {"CHECKEX_HF_TIME", decided ? text("ORDER_ACCEPTDATE") : QString()},
                                          {"CHECKEX_HF_CONTENT", decided ? (agreed ? "1" : "0") : ""}}});
    }
    return ret;
}

// Takes the stored detail and writes the run's changes into the copy: first the order's state,
// then the passengers', last the approval step.
QJsonObject OrderSamples::orderDetail(const QString &orderId)
{
    const std::optional<QJsonObject> stored = storedDetail(orderId);
    if (!stored)
        return failure(QStringLiteral("没有这个订单"));
    QJsonObject reply = *stored;
    QJsonObject ret = reply.value("RET").toObject();
    QJsonObject order = ret.value("Sys_Order").toObject();
    // A booked order keeps the time it was taken.
    const bool booked = m_booked && m_booked(orderId).has_value();
    // Cancellation is tested first and wins if an order is in both sets; runOrderRow() uses the
    // same order, so list and detail agree.
    if (m_cancelled.contains(orderId)) {
        order.insert("ORDER_STATES", QStringLiteral("已取消"));
    } else if (m_paidOrders.contains(orderId)) {
        order.insert("ORDER_PAYSTATIS", QStringLiteral("已付款"));
        order.insert("ORDER_STATES", QStringLiteral("已出票"));
    } else if (awaitsPayment(order) && !booked) {
        // Taken a few minutes ago (a different few for each order), in the service's zone.
        int minutes = 0;
        for (const QChar c : orderId)
            minutes += c.unicode();
        // The character codes of the id are summed: "A1" is 65 + 49 = 114, 114 % 20 is 14, so it
        // was taken 19 minutes ago. The range is 5 to 24 minutes. It counts back from the current
        // clock on every call, so an unpaid sample order does not grow old during a long run.
        const QDateTime taken = m_clock().addSecs(-60 * (5 + minutes % 20));
        order.insert("ORDER_ACCEPTDATE", samples::inBeijing(taken).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    ret.insert("Sys_Order", order);

    QJsonArray passengers = ret.value("Sys_Passengers").toArray();
    for (qsizetype i = 0; i < passengers.size(); ++i) {
        QJsonObject passenger = passengers.at(i).toObject();
        const QString peId = passenger.value("PE_ID").toString();
        // Only empty states are filled: a refund or rebooking state written in the data stands,
        // even if the run has a newer application.
        if (m_refunding.contains(peId) && passenger.value("PE_REFOUND").toString().isEmpty())
            passenger.insert("PE_REFOUND", QStringLiteral("退票中"));
        if (m_rebooking.contains(peId) && passenger.value("PE_Sign_States").toString().isEmpty())
            passenger.insert("PE_Sign_States", QStringLiteral("改期中"));
        // at() returns a copy, so the changed passenger has to be put back; the same goes for the
        // array and "RET" further down.
        passengers.replace(i, passenger);
    }
    ret.insert("Sys_Passengers", passengers);

    if (m_decisions.contains(orderId)) {
        QJsonArray steps = ret.value("Sys_Order_Check_Ex").toArray();
        for (qsizetype i = 0; i < steps.size(); ++i) {
            QJsonObject step = steps.at(i).toObject();
            // The first step not decided yet ("0") takes the decision: "1"
            // decided, and "CHECKEX_HF_CONTENT" "1" agreed or "0" refused.
            if (step.value("CHECKEX_STATES").toString().toInt() != 0)
                continue;
            step.insert("CHECKEX_STATES", QStringLiteral("1"));
            step.insert("CHECKEX_HF_CONTENT",
                        m_decisions.value(orderId) == QStringLiteral("通过") ? QStringLiteral("1")
                                                                             : QStringLiteral("0"));
            step.insert("CHECKEX_HF_CHECK_CONTENT", m_remarks.value(orderId));
            step.insert("CHECKEX_HF_TIME",
                        samples::inBeijing(m_clock()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            steps.replace(i, step);
            // One decision settles one step; later steps keep waiting in the detail.
            break;
        }
        ret.insert("Sys_Order_Check_Ex", steps);
    }
    reply.insert("RET", ret);
    return reply;
}

QString OrderSamples::now() const
{
    return samples::inBeijing(m_clock()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Replaces the file's refund details for a passenger whose refund was applied for in this run.
// fileReply is a copy and may be changed freely.
QJsonObject OrderSamples::passengerRefunds(const QJsonObject &params, QJsonObject fileReply) const
{
    // A refund applied for in this run is under way: no amounts yet, only when it was asked for.
    const QString peId = SampleService::textAt(params, QStringLiteral("PE_ID")).value_or(QString());
    // Without an application in this run, or when the file itself refuses, its reply goes out as
    // it is.
    if (!m_refundApplied.contains(peId) || fileReply.value("FAG").toString() != QLatin1String("1"))
        return fileReply;
    const QJsonObject pending{{"RP_S_OR_T", QStringLiteral("退款")},
                              {"RP_SERVICE_FEE", ""},
                              {"RP_R_FEE", ""},
                              {"RP_R_BX_FEE", ""},
                              {"RP_JJ_FEE", ""}};
    // The whole "RET" is exchanged, so no amounts of a sample refund in the file remain beside the
    // new application.
    fileReply.insert("RET",
                     QJsonObject{{"IsNew", "1"},
                                 {"Sys_Refound_Apply", QJsonObject{{"RA_DATE", m_refundApplied.value(peId)}}},
                                 {"Sys_Refound_Passengers", QJsonArray{pending}}});
    return fileReply;
}

// Completes the file's reply in two independent steps: the run's applications are added to the
// list, then the originally booked flight is filled in if the file gives none.
QJsonObject OrderSamples::passengerSigns(const QJsonObject &params, QJsonObject fileReply)
{
    // This run's applications follow the data file's.
    const QString applicant = SampleService::textAt(params, QStringLiteral("PE_ID")).value_or(QString());
    if (m_signApplications.contains(applicant)) {
        QJsonObject ret = fileReply.value("RET").toObject();
        QJsonArray list = ret.value("Sys_App_Sign_List").toArray();
        for (const QJsonObject &application : m_signApplications.value(applicant))
            list.append(application);
        ret.insert("Sys_App_Sign_List", list);
        fileReply.insert("RET", ret);
    }
    // Read again on purpose: it now includes the list extended above, which the insert at the end
    // would otherwise overwrite.
    QJsonObject ret = fileReply.value("RET").toObject();
    // A booked flight given by the file is kept; the order is looked up only when it is missing or
    // empty.
    if (!ret.value("Sys_App_Sign").toObject().isEmpty())
        return fileReply;
    // The flight as booked is the passenger's segment of the order.
    const QString orderId = SampleService::textAt(params, QStringLiteral("ORDER_ID")).value_or(QString());
    const QString peId = SampleService::textAt(params, QStringLiteral("PE_ID")).value_or(QString());
    const std::optional<QJsonObject> detail = storedDetail(orderId);
    if (!detail)
        return fileReply;
    const QJsonObject order = detail->value("RET").toObject();
    QString sailId;
    for (const QJsonValue &p : order.value("Sys_Passengers").toArray())
        if (p.toObject().value("PE_ID").toString() == peId)
            sailId = p.toObject().value("SAIL_ID").toString();
    for (const QJsonValue &s : order.value("Sys_Sail").toArray()) {
        const QJsonObject sail = s.toObject();
        // With no segment found for the passenger nothing may match; without the first test, a
        // segment lacking an id would equal the empty text.
        if (sailId.isEmpty() || sail.value("SAIL_ID").toString() != sailId)
            continue;
        // "SAIL_SDATE" ends in " 00:00:00"; the first ten characters leave the plain day.
        ret.insert("Sys_App_Sign",
                   QJsonObject{{"PE_Sign_Date", sail.value("SAIL_SDATE").toString().left(10)},
                               {"PE_Sign_S_Time", sail.value("SAIL_STIME")},
                               {"PE_Sign_E_Time", sail.value("SAIL_ETIME")},
                               {"PE_Sign_FlightNo", sail.value("SAIL_ACFLIGHTNO")},
                               {"PE_Sign_Seat", sail.value("SAIL_SEAT")}});
    }
    fileReply.insert("RET", ret);
    return fileReply;
}

// --- payments

QJsonObject OrderSamples::runOrderRow(QJsonObject row) const
{
    const QString orderId = row.value("ORDER_ID").toString();
    // The same states as in orderDetail(), for the row of a list.
    if (m_cancelled.contains(orderId)) {
        row.insert("ORDER_STATES", QStringLiteral("已取消"));
    } else if (m_paidOrders.contains(orderId)) {
        row.insert("ORDER_PAYSTATIS", QStringLiteral("已付款"));
        row.insert("ORDER_STATES", QStringLiteral("已出票"));
    }
    // Has to follow the payment step, which may only just have set "已出票". The exact comparison
    // leaves cancelled orders alone and avoids adding the note twice. The new text still contains
    // "已出票", so a filter for issued orders keeps finding it.
    if (m_refundOrders.contains(orderId) && row.value("ORDER_STATES").toString() == QStringLiteral("已出票"))
        row.insert("ORDER_STATES", QStringLiteral("已出票,退票申请中"));
    return row;
}

QList<QJsonObject> OrderSamples::feesOf(const QString &orderId) const
{
    // Includes paid fees: the caller compares them with m_paidFees itself. Fees are gathered from
    // every case of the file.
    return feeEntries(readFile(QStringLiteral("Get_Sign_Pay_DataList")),
                      [&orderId](const QJsonObject &fee) { return fee.value("ORDER_ID").toString() == orderId; });
}

QStringList OrderSamples::listedOrders(const QString &funName) const
{
    QStringList ids;
    // Goes through reflectRun(), so the ids are those the list shows now, not those in the file:
    // an approval decided in this run is no longer counted.
    const QJsonObject listed = reflectRun(funName, readFile(funName));
    for (const QJsonValue &row : listed.value("RET").toObject().value("Sys_Order").toArray())
        ids << row.toObject().value("ORDER_ID").toString();
    return ids;
}

QJsonObject OrderSamples::reflectMessages(QJsonObject reply) const
{
    QJsonObject ret = reply.value("RET").toObject();
    // Each count is its list's: the approvals waiting ("待审批"), the
    // rebooked orders whose fee waits and the trips of the day.
    const auto countOf = [&ret](const char *count, const char *value, const QStringList &ids) {
        // Count and ids come from the same list and cannot differ: A, B and C give "3" and
        // "A|B|C", an empty list "0" and an empty text.
        ret.insert(QLatin1String(count), QString::number(ids.size()));
        ret.insert(QLatin1String(value), ids.join(u'|'));
    };
    countOf("CheckCount", "CheckValue", listedOrders(QStringLiteral("Get_Check_DataList")));
    countOf("Sign_Pay_Count", "Sign_Pay_Value", listedOrders(QStringLiteral("Get_Sign_DataList_For_Sign")));
    countOf("TicketCount", "TicketValue", tripsOfTheDay());
    reply.insert("RET", ret);
    return reply;
}

QStringList OrderSamples::tripsOfTheDay() const
{
    // The filter the home page's tap on its trip message sends: issued
    // orders taken within half a year that fly today.
    const QString format = QStringLiteral("yyyy-MM-dd");
    // The day is the one in Beijing: at 17:00 UTC it is already tomorrow there, and the flights of
    // that day are meant.
    const QDate today = samples::inBeijing(m_clock()).date();
    const QJsonObject filter{{"ORDER_STATES", QStringLiteral("已出票")},
                             {"S_DATE", today.addDays(-180).toString(format)},
                             {"E_DATE", today.toString(format)},
                             {"SAIL_S_DATE", today.toString(format)},
                             {"SAIL_E_DATE", today.toString(format)}};
    // Wrapped like a list reply because filterOrders() works on "RET" and "Sys_Order". Without the
    // hook for held orders the list is empty and the count 0.
    const QJsonObject held{{"RET", QJsonObject{{"Sys_Order", m_held ? m_held() : QJsonArray{}}}}};
    QStringList ids;
    for (const QJsonValue &row : filterOrders(filter, held).value("RET").toObject().value("Sys_Order").toArray())
        ids << row.toObject().value("ORDER_ID").toString();
    return ids;
}

// Brings a list's file reply up to the run's state. A filter on states has to be applied after
// this step, or it would judge rows by the states in the file. Operations that are not listed here
// pass unchanged.
QJsonObject OrderSamples::reflectRun(const QString &funName, QJsonObject reply) const
{
    if (funName == QLatin1String("Get_Message_Data_Ex"))
        return reflectMessages(reply);
    const bool orderList = funName == QLatin1String("Get_Order_DataList") || funName == QLatin1String("Get_Order_List");
    const bool rebooked = funName == QLatin1String("Get_Sign_DataList_For_Sign");
    const bool pending = funName == QLatin1String("Get_Check_DataList");
    const bool decided = funName == QLatin1String("Get_Check_OK_DataList");
    if (!orderList && !rebooked && !pending && !decided)
        return reply;
    QJsonObject ret = reply.value("RET").toObject();
    // A reply without the list, such as a refusal, is left as it is; going on would add an empty
    // list to it.
    if (!ret.value("Sys_Order").isArray())
        return reply;
    const QJsonArray rows = ret.value("Sys_Order").toArray();
    QJsonArray shown;
    // Orders decided in this run come before the file's own, newest first, each with the decision
    // taken.
    if (decided) {
        loadRows();
        for (const QString &orderId : m_decided) {
            QJsonObject row = m_rows.value(orderId);
            // m_rows has only orders from the sample lists; an order known by a written detail or
            // a booking alone has no row to show here.
            if (row.isEmpty())
                continue;
            row.insert("ORDER_CHECKSTATES", m_decisions.value(orderId));
            shown.append(row);
        }
    }
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        const QString orderId = row.value("ORDER_ID").toString();
        // One test for two lists: a decided order leaves the waiting list, and in the decided list
        // its file row is skipped because it was added above already.
        if ((pending || decided) && m_decisions.contains(orderId))
            continue;
        if (rebooked) {
            // Listed while a fee of the order waits: off the list once every
            // fee is paid, or the order is settled.
            const QList<QJsonObject> fees = feesOf(orderId);
            // all_of is true for an empty list, so an order without any fee in the file is not
            // shown either.
            const bool feesPaid = std::all_of(fees.begin(), fees.end(), [this](const QJsonObject &f) {
                return m_paidFees.contains(f.value("SSID").toString());
            });
            if (feesPaid || m_paidOrders.contains(orderId) || m_cancelled.contains(orderId))
                continue;
        }
        shown.append(orderList ? runOrderRow(row) : row);
    }
    ret.insert("Sys_Order", shown);
    reply.insert("RET", ret);
    return reply;
}

// The run's decision comes first, as the stored detail does not know about it. It counts only for
// orders that need approval; an unknown order has no "Is_Check" and so reads as "无需审批".
QString OrderSamples::approvalState(const QString &orderId) const
{
    const std::optional<QJsonObject> detail = storedDetail(orderId);
    const QJsonObject ret = detail ? detail->value("RET").toObject() : QJsonObject{};
    if (ret.value("Is_Check").toString() == QLatin1String("1") && m_decisions.contains(orderId))
        return m_decisions.value(orderId);
    return samples::approvalBySteps(ret);
}

// Keeps the rows that meet every criterion given; one left empty lets everything through. Rows are
// judged as they come in, so the run's states must already be in them.
QJsonObject OrderSamples::filterOrders(const QJsonObject &params, QJsonObject reply) const
{
    const auto param = [&params](const char *key) { return samples::criterion(params, key); };
    const QString from = param("S_DATE"), to = param("E_DATE");
    const QString flyFrom = param("SAIL_S_DATE"), flyTo = param("SAIL_E_DATE");
    const QString number = param("SAIL_F_NO"), departure = param("SAIL_S_CITY"), arrival = param("SAIL_E_CITY");
    const QString passenger = param("PE_NAME"), state = param("ORDER_STATES"), approval = param("ORDER_CHECK_STATES");
    // Segments are "n,from,to,from code,to code,departure,arrival,...,flight number,seat".
    const bool bySegment = !(flyFrom + flyTo + number + departure + arrival).isEmpty();
    // One and the same segment must meet all the flight criteria: a trip out on the 1st and back
    // on the 3rd is not found by the return's departure city with the 1st as the day. Cities are
    // compared by code, flight numbers by any part in either case, so "zz1" finds "ZZ100". The
    // size test comes first because it guards the indexes.
    const auto segmentMeets = [&](const QStringList &f) {
        return f.size() >= 11 && samples::within(f.at(5).left(10), flyFrom, flyTo)
            && (number.isEmpty() || f.at(9).contains(number, Qt::CaseInsensitive))
            && (departure.isEmpty() || f.at(3) == departure) && (arrival.isEmpty() || f.at(4) == arrival);
    };
    const auto meets = [&](const QJsonObject &row) {
        // Only the day part is compared, so the last day is included in full. A row without a date
        // fails as soon as a first day is given.
        if (!samples::within(row.value("ORDER_ACCEPTDATE").toString().left(10), from, to))
            return false;
        // Searched within the text, since a state may have an addition such as "已出票,退票申请中".
        if (!state.isEmpty() && !row.value("ORDER_STATES").toString().contains(state))
            return false;
        if (!samples::namesInclude(row.value("ORDER_PE").toString(), passenger))
            return false;
        const QStringList segments = row.value("ORDER_SAIL").toString().split(u'|');
        if (bySegment && std::none_of(segments.begin(), segments.end(), [&](const QString &segment) {
                return segmentMeets(segment.split(u','));
            }))
            return false;
        // Tested last because it is the costly one: approvalState() reads the detail file anew for
        // each row that gets this far.
        return approval.isEmpty() || approvalState(row.value("ORDER_ID").toString()) == approval;
    };
    return samples::keepRows(reply, QStringLiteral("Sys_Order"), meets);
}

QJsonObject OrderSamples::pendingFees(QJsonObject fileReply) const
{
    QJsonObject ret = fileReply.value("RET").toObject();
    QJsonArray left;
    // Leaves out the fees paid in this run, recognised by their "SSID"; the rest keep their order.
    for (const QJsonValue &fee : ret.value("Sys_Sign").toArray())
        if (!m_paidFees.contains(fee.toObject().value("SSID").toString()))
            left << fee;
    ret.insert("Sys_Sign", left);
    fileReply.insert("RET", ret);
    return fileReply;
}

// Finds a fee whether or not it is paid: payment() needs this to tell "already paid" from "not
// found", and the pay page to answer after the payment.
std::optional<QJsonObject> OrderSamples::fee(const QString &ssid) const
{
    const QList<QJsonObject> found =
        feeEntries(readFile(QStringLiteral("Get_Sign_Pay_DataList")),
                   [&ssid](const QJsonObject &fee) { return fee.value("SSID").toString() == ssid; });
    // An empty id is refused even if an entry has an empty "SSID". Where a fee appears in several
    // cases, the first one found is used.
    if (ssid.isEmpty() || found.isEmpty())
        return std::nullopt;
    return found.first();
}

// Checks whether the order or fee can be paid and returns the links to the pay page and the
// callback. Nothing is marked as paid here, so asking again gives the same link.
QJsonObject OrderSamples::payment(const QString &funName, const QString &data, const QString &origin)
{
    // The short ending is enough here, as reply() sends only the "_Ticket" and "_Pay_Sign"
    // operations this way.
    const bool forFee = funName.endsWith(QLatin1String("_Sign"));
    QUrlQuery query;
    if (forFee) {
        if (!fee(data))
            return paymentReply("0", QStringLiteral("未找到该改签费"));
        if (m_paidFees.contains(data))
            return paymentReply("0", QStringLiteral("该改签费已支付,无需重复支付"));
        query.addQueryItem(QStringLiteral("fee"), data);
    } else {
        const std::optional<QJsonObject> detail = storedDetail(data);
        if (!detail)
            return paymentReply("0", QStringLiteral("未找到该订单"));
        const QJsonObject order = detail->value("RET").toObject().value("Sys_Order").toObject();
        if (m_cancelled.contains(data))
            return paymentReply("0", QStringLiteral("该订单已取消,无法支付"));
        // Any status without "未付款", an empty one too, is treated as paid. The run's payments are
        // checked apart, because the stored detail still shows the old status.
        if (m_paidOrders.contains(data)
            || !order.value("ORDER_PAYSTATIS").toString().contains(QStringLiteral("未付款")))
            return paymentReply("0", QStringLiteral("该订单已付款,无需重复支付"));
        query.addQueryItem(QStringLiteral("order"), data);
    }
    // "OnLine_Pay_Ticket" for order "A1" leads to the pay page with "order=A1&way=online"; the
    // callback gets "order=A1" alone.
    query.addQueryItem(QStringLiteral("way"), funName.startsWith(QLatin1String("OnLine")) ? "online" : "yee");
    QUrl page(origin + payPagePath());
    page.setQuery(query);
    QUrl callback(origin + callbackPath());
    QUrlQuery back;
    back.addQueryItem(forFee ? QStringLiteral("fee") : QStringLiteral("order"), data);
    callback.setQuery(back);
    return paymentReply("1", page.toString(QUrl::FullyEncoded), callback.toString(QUrl::FullyEncoded));
}

// Serves the three steps of a payment: the pay page, whose button posts to the confirm path, which
// records the payment and redirects to the callback path. Each step finds its order or fee in the
// query, so nothing is kept between them.
OrderSamples::Page OrderSamples::answerPayPage(const QUrl &url)
{
    const QUrlQuery query(url);
    const QString orderId = query.queryItemValue(QStringLiteral("order"), QUrl::FullyDecoded);
    const QString ssid = query.queryItemValue(QStringLiteral("fee"), QUrl::FullyDecoded);
    const QString path = url.path();
    Page page;
    page.contentType = "text/html; charset=utf-8";

    QString amount;
    // The fee decides if both are named. An unknown fee or order returns a default Page, whatever
    // the path.
    if (!ssid.isEmpty()) {
        const std::optional<QJsonObject> found = fee(ssid);
        if (!found)
            return {};
        amount = found->value("Sign_All_Fee").toString();
    } else {
        const std::optional<QJsonObject> detail = storedDetail(orderId);
        if (!detail)
            return {};
        amount = detail->value("RET").toObject().value("Sys_Order").toObject().value("ORDER_SHOULD_FEE").toString();
    }

    QUrl back = url;
    // The address is copied from the request, so scheme, host and port stay those the browser
    // already uses; path and query are replaced.
    back.setPath(callbackPath());
    QUrlQuery backQuery;
    backQuery.addQueryItem(ssid.isEmpty() ? QStringLiteral("order") : QStringLiteral("fee"),
                           ssid.isEmpty() ? orderId : ssid);
    back.setQuery(backQuery);

    if (path == payPagePath()) {
        // Keeps the query of the pay page, so the form's post names the order or fee without any
        // hidden fields.
        QUrl confirm = url;
        confirm.setPath(QStringLiteral("/pay/confirm"));
        const QString what = ssid.isEmpty() ? QStringLiteral("订单号：%1").arg(orderId.toHtmlEscaped())
                                            : QStringLiteral("改签费：%1").arg(ssid.toHtmlEscaped());
        page.status = 200;
        // All three values are escaped here, as html() inserts the body as it is. They go into a
        // single arg() call: chained calls would take a "%20" in the encoded address for a
        // placeholder.
        page.body = html(QStringLiteral("示例支付"),
                         QStringLiteral("<p>%1</p><p>应付金额：¥%2</p>"
                                        "<p>这是示例服务的支付页，不收取任何费用。</p>"
                                        "<form method=\"post\" action=\"%3\"><button id=\"pay\" type=\"submit\">支付"
                                        "</button></form>")
                             .arg(what, amount.toHtmlEscaped(), confirm.toString(QUrl::FullyEncoded).toHtmlEscaped()));
        return page;
    }
    if (path == QLatin1String("/pay/confirm")) {
        // The only place where a payment is recorded. Both are sets, so posting the form twice
        // does no harm.
        if (ssid.isEmpty())
            m_paidOrders.insert(orderId);
        else
            m_paidFees.insert(ssid);
        // 303 makes the browser fetch the next page with GET, so reloading the callback page does
        // not post the payment again.
        page.status = 303;
        page.location = back.toString(QUrl::FullyEncoded).toUtf8();
        page.body = html(QStringLiteral("支付成功"), QStringLiteral("<p>支付成功</p>"));
        return page;
    }
    if (path == callbackPath()) {
        page.status = 200;
        page.body = html(QStringLiteral("支付完成"), QStringLiteral("<p>支付完成，请返回应用。</p>"));
        return page;
    }
    return {};
}
