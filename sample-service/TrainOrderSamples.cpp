/*
 * Plays the life of train orders during a run: look-up, cancelling, payment, refund and approval.
 * detail() takes an order placed in the run, or else one from the sample files, and lays the
 * recorded events over it. The operations record only the event, such as a paid order id, so the
 * next detail() or reflectList() works out the new state afresh. Each operation checks the state
 * detail() gives before it records anything, which is how an order already paid is refused a
 * second payment. Payment on the web runs through three pages, and the order becomes paid at the
 * middle one.
 */
#include "TrainOrderSamples.h"

#include "OrderCriteria.h"
#include "SampleClock.h"

#include <QUrlQuery>

namespace {

// Ids and states may stand in the JSON as numbers or as text; 12 and "12" both come out as "12",
// so they can be compared and used as keys. A missing value gives an empty text.
QString text(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble());
    return value.toString();
}

// The outer FAG is "1" even for a refusal, since the request itself was answered; the inner Fag
// tells whether the change was accepted and Content says why.
QJsonObject change(bool accepted, const QString &content)
{
    return {{"FAG", "1"}, {"Error", ""}, {"RET", QJsonObject{{"Fag", accepted ? "1" : "0"}, {"Content", content}}}};
}

// Both texts go in as they are, so callers must escape the values they put into the body. arg()
// with two texts replaces in one pass, so a "%1" inside the body stays untouched.
QByteArray html(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                          "content=\"width=device-width\"><title>%1</title></head><body>%2</body></html>")
        .arg(title, body)
        .toUtf8();
}

// The order of the web payment: the page's form posts to the confirm path, which redirects to the
// return path. webPayment() also names the return path as the callback.
const QString kPagePath = QStringLiteral("/pay/page");
const QString kConfirmPath = QStringLiteral("/pay/confirm");
const QString kReturnPath = QStringLiteral("/pay/return");

} // namespace

TrainOrderSamples::TrainOrderSamples(Files files, Placed placed, PlacedRows placedRows)
    : m_files(std::move(files))
    , m_placed(std::move(placed))
    , m_placedRows(std::move(placedRows))
{
}

// Keep this set in step with reply(): a name listed here without a branch there would fall through
// to decide() and be taken as an approval.
bool TrainOrderSamples::handles(const QString &funName)
{
    static const QSet<QString> names{"Get_Order_Detail", "Exit_Order_Data",     "Pay_Order_Data",
                                     "Set_Web_Pay_Ops",  "SubMit_Refound_Data", "Get_Check_Ops"};
    return names.contains(funName);
}

QJsonObject TrainOrderSamples::reply(const QString &funName, const QJsonObject &envelope, const QString &origin)
{
    const QJsonObject params = envelope.value("Params").toObject();
    if (funName == QLatin1String("Get_Order_Detail")) {
        // For an order detail() can't find, the answer of the files is passed on unchanged.
        const std::optional<QJsonObject> found = detail(text(params.value("DATA")));
        return found ? QJsonObject{{"FAG", "1"}, {"Error", ""}, {"RET", *found}} : m_files(funName, envelope);
    }
    if (funName == QLatin1String("Exit_Order_Data"))
        return cancel(text(params.value("DATA")));
    if (funName == QLatin1String("Pay_Order_Data"))
        return pay(text(params.value("DATA")));
    if (funName == QLatin1String("Set_Web_Pay_Ops"))
        return webPayment(text(params.value("ORDER_ID")), origin);
    if (funName == QLatin1String("SubMit_Refound_Data"))
        return refund(text(params.value("NO")), text(params.value("TP_ID")));
    return decide(text(params.value("ORDER_ID")), text(params.value("FAG")), text(params.value("CONTENT")));
}

// Rebuilds the order as the run left it, or gives nullopt when neither the run nor the files know
// the id. The checks of the other operations rest on this result, so a new kind of event has to be
// applied here or in withRun().
std::optional<QJsonObject> TrainOrderSamples::detail(const QString &orderId) const
{
    QJsonObject ret;
    if (const std::optional<QJsonObject> placed = m_placed(orderId)) {
        ret = *placed;
    } else {
        // The files are asked with an envelope made up for this id. A reply without a
        // Sys_Train_Order object counts as not found.
        const QJsonObject file =
            m_files(QStringLiteral("Get_Order_Detail"), {{"Params", QJsonObject{{"DATA", orderId}}}});
        if (!file.value("RET").toObject().value("Sys_Train_Order").isObject())
            return std::nullopt;
        ret = file.value("RET").toObject();
    }
    ret.insert("Sys_Train_Order", withRun(ret.value("Sys_Train_Order").toObject()));
    QJsonArray tickets;
    for (const QJsonValue &value : ret.value("Sys_Train_Passengers").toArray()) {
        QJsonObject ticket = value.toObject();
        // Refunds are kept by ticket id, so one passenger of an order can ask for a refund while
        // the others keep their state.
        const auto applied = m_refunds.constFind(text(ticket.value("TP_ID")));
        if (applied != m_refunds.constEnd()) {
            ticket.insert("TP_REFOUND_STATES", QStringLiteral("退票申请中"));
            ticket.insert("TP_REFOUND_TIME", *applied);
            ticket.insert("TP_TMONEY_STATES", QStringLiteral("未退款"));
        }
        tickets.append(ticket);
    }
    ret.insert("Sys_Train_Passengers", tickets);
    const auto decided = m_decisions.constFind(orderId);
    if (decided != m_decisions.constEnd()) {
        QJsonArray steps = ret.value("Sys_Order_Check_Ex").toArray();
        // The decision goes to the first step still at "0", and the loop stops there: of steps at
        // 1, 0, 0 the second is decided and the third stays open. at() gives a copy, hence the
        // replace().
        for (qsizetype i = 0; i < steps.size(); ++i) {
            QJsonObject step = steps.at(i).toObject();
            if (text(step.value("CHECKEX_STATES")) != QLatin1String("0"))
                continue;
            step.insert("CHECKEX_STATES", "1");
            step.insert("CHECKEX_HF_CONTENT", *decided == QLatin1String("1") ? "1" : "0");
            step.insert("CHECKEX_HF_TIME", m_decidedAt.value(orderId));
            step.insert("CHECKEX_HF_CHECK_CONTENT", m_remarks.value(orderId));
            steps.replace(i, step);
            break;
        }
        ret.insert("Sys_Order_Check_Ex", steps);
    }
    return ret;
}

// Changes just the fields of the order itself, so it serves list rows as well as details. Payment
// touches the two pay fields and leaves TR_STATES alone.
QJsonObject TrainOrderSamples::withRun(QJsonObject order) const
{
    const QString id = text(order.value("TR_ID"));
    if (m_cancelled.contains(id))
        order.insert("TR_STATES", QStringLiteral("无效订单"));
    if (m_paid.contains(id)) {
        order.insert("TR_PAY_STATES", QStringLiteral("已支付"));
        order.insert("TR_PAY_STATES_END", QStringLiteral("已支付"));
    }
    const auto decided = m_decisions.constFind(id);
    // A rejection gives the same state as a cancellation, so unpayable() then refuses the order
    // too; an approval gives a state that cancel() still accepts.
    if (decided != m_decisions.constEnd())
        order.insert("TR_STATES", *decided == QLatin1String("1") ? "原始订单" : "无效订单");
    return order;
}

// Puts the orders placed in the run before those of the file and brings each row up to date.
// Passenger columns are worked out from the tickets in detail(), so a refund shows in the list
// too.
QJsonObject TrainOrderSamples::reflectList(QJsonObject reply) const
{
    QJsonObject ret = reply.value("RET").toObject();
    QJsonArray rows = m_placedRows();
    for (const QJsonValue &row : ret.value("Sys_Train_Order").toArray())
        rows.append(row);
    QJsonArray shown;
    for (const QJsonValue &row : rows) {
        QJsonObject order = withRun(row.toObject());
        if (const std::optional<QJsonObject> found = detail(text(order.value("TR_ID")))) {
            QStringList states;
            QStringList names;
            for (const QJsonValue &value : found->value("Sys_Train_Passengers").toArray()) {
                const QJsonObject ticket = value.toObject();
                const QString state = text(ticket.value("TP_REFOUND_STATES"));
                // States are listed once each but names in full: three tickets at A, A, B give the
                // states "A,B" and three names.
                if (!states.contains(state))
                    states << state;
                names << text(ticket.value("TP_PE_NAME"));
            }
            if (order.contains("Train_Passenger_States"))
                order.insert("Train_Passenger_States", states.join(','));
            // Rows that bring their own count keep it and their names; only rows without one are
            // filled in from the tickets.
            if (!order.contains("Train_Passenger_Count")) {
                order.insert("Train_Passenger_Count", QString::number(names.size()));
                order.insert("Train_Passenger_Content", names.join(','));
            }
        }
        shown.append(order);
    }
    ret.insert("Sys_Train_Order", shown);
    reply.insert("RET", ret);
    return reply;
}

// Keeps the rows that meet all the criteria. It reads Train_Passenger_Content and the states from
// the rows themselves, so rows should have been through reflectList() first to be judged by the
// run's state.
QJsonObject TrainOrderSamples::filterOrders(const QJsonObject &params, QJsonObject reply) const
{
    const auto param = [&params](const char *key) { return samples::criterion(params, key); };
    const QString from = param("S_DATE"), to = param("E_DATE");
    const QString leaveFrom = param("SAIL_S_DATE"), leaveTo = param("SAIL_E_DATE");
    const QString passenger = param("PE_NAME"), number = param("C_NO");
    const QString departure = param("S_CITY"), arrival = param("E_CITY");
    const QString state = param("ORDER_STATES"), approval = param("ORDER_CHECK_STATES");
    // A row has no approval steps, so its detail must be looked up. meets() tests this last and
    // only when an approval state was asked for, which spares the look-up for the other rows.
    const auto approvalOf = [this](const QJsonObject &row) {
        const std::optional<QJsonObject> found = detail(text(row.value("TR_ID")));
        return found ? samples::approvalBySteps(*found) : QString();
    };
    const auto meets = [&](const QJsonObject &row) {
        // Times are cut to their date part before they are compared with the range. Cities match
        // by their beginning, so 北京 also finds 北京南.
        return samples::within(text(row.value("TR_ADD_TIME")).left(10), from, to)
            && samples::within(text(row.value("TR_FDATE")).left(10), leaveFrom, leaveTo)
            && samples::namesInclude(text(row.value("Train_Passenger_Content")), passenger)
            && (number.isEmpty() || text(row.value("TR_NUMBER")).contains(number, Qt::CaseInsensitive))
            && text(row.value("TR_FNAME")).startsWith(departure) && text(row.value("TR_TNAME")).startsWith(arrival)
            && (state.isEmpty() || text(row.value("TR_STATES")) == state)
            && (approval.isEmpty() || approvalOf(row) == approval);
    };
    return samples::keepRows(reply, QStringLiteral("Sys_Train_Order"), meets);
}

QJsonObject TrainOrderSamples::cancel(const QString &orderId)
{
    const std::optional<QJsonObject> found = detail(orderId);
    if (!found)
        return change(false, QStringLiteral("未找到该订单"));
    const QString states = text(found->value("Sys_Train_Order").toObject().value("TR_STATES"));
    // Only these two states can be cancelled. An order cancelled before now reads 无效订单 and is
    // refused here, as is one already issued.
    if (states != QStringLiteral("原始订单") && states != QStringLiteral("出票失败"))
        return change(false, QStringLiteral("该订单当前状态不能取消"));
    m_cancelled.insert(orderId);
    return change(true, QStringLiteral("订单取消成功"));
}

// Gives the reason an order can't be paid, or nullopt when it can. pay(), webPayment() and the
// confirm page share it, so they refuse the same orders.
std::optional<QString> TrainOrderSamples::unpayable(const QJsonObject &order) const
{
    if (text(order.value("TR_STATES")) == QStringLiteral("无效订单"))
        return QStringLiteral("该订单已取消,无法支付");
    // Anything but 未支付 counts as paid, a missing pay state included.
    if (text(order.value("TR_PAY_STATES")) != QStringLiteral("未支付"))
        return QStringLiteral("该订单已支付,无需重复支付");
    return std::nullopt;
}

QJsonObject TrainOrderSamples::pay(const QString &orderId)
{
    const std::optional<QJsonObject> found = detail(orderId);
    if (!found)
        return change(false, QStringLiteral("未找到该订单"));
    if (const std::optional<QString> why = unpayable(found->value("Sys_Train_Order").toObject()))
        return change(false, *why);
    // From here on detail() reports the order as 已支付, so a second call stops at unpayable().
    m_paid.insert(orderId);
    return change(true, QStringLiteral("支付成功"));
}

// Only hands out addresses; nothing is recorded until the confirm page is posted.
QJsonObject TrainOrderSamples::webPayment(const QString &orderId, const QString &origin) const
{
    const std::optional<QJsonObject> found = detail(orderId);
    if (!found)
        return {{"FAG", "0"}, {"Error", QStringLiteral("未找到该订单")}};
    // A refusal puts its reason in RETVALUE, where a success puts the page's address, so Fag has
    // to be read first.
    if (const std::optional<QString> why = unpayable(found->value("Sys_Train_Order").toObject()))
        return {{"FAG", "1"}, {"Error", ""}, {"RET", QJsonObject{{"Fag", "0"}, {"RETVALUE", *why}}}};
    // Both addresses carry the order id, as in /pay/page?train=7; isTrainPage() and
    // answerPayPage() know the order by it. The paths are joined straight to origin, which must
    // not end in a slash.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("train"), orderId);
    QUrl page(origin + kPagePath);
    page.setQuery(query);
    QUrl back(origin + kReturnPath);
    back.setQuery(query);
    return {{"FAG", "1"},
            {"Error", ""},
            {"RET",
             QJsonObject{{"Fag", "1"},
                         {"RETVALUE", page.toString(QUrl::FullyEncoded)},
                         {"CallbackUrl", back.toString(QUrl::FullyEncoded)}}}};
}

QJsonObject TrainOrderSamples::refund(const QString &orderId, const QString &ticketId)
{
    const std::optional<QJsonObject> found = detail(orderId);
    if (!found)
        return change(false, QStringLiteral("未找到该订单"));
    if (text(found->value("Sys_Train_Order").toObject().value("TR_STATES")) != QStringLiteral("已出票"))
        return change(false, QStringLiteral("该订单尚未出票,不能退票"));
    // Only tickets of this order are searched, so a ticket id of another order ends in the refusal
    // below.
    for (const QJsonValue &value : found->value("Sys_Train_Passengers").toArray()) {
        const QJsonObject ticket = value.toObject();
        if (text(ticket.value("TP_ID")) != ticketId)
            continue;
        const QString state = text(ticket.value("TP_REFOUND_STATES"));
        // detail() has already applied the refunds of this run, so a repeated request is caught
        // here as well as a refund that came with the sample.
        if (state == QStringLiteral("退票申请中") || state == QStringLiteral("已退票"))
            return change(false, QStringLiteral("该乘客已申请退票"));
        m_refunds.insert(ticketId, stamp());
        return change(true, QStringLiteral("退票申请已提交"));
    }
    return change(false, QStringLiteral("未找到该乘客"));
}

QJsonObject TrainOrderSamples::decide(const QString &orderId, const QString &fag, const QString &remark)
{
    const std::optional<QJsonObject> found = detail(orderId);
    // Takes one decision per order, only "1" or "0", and only where Is_Check is "1". The check of
    // fag matters because detail() and withRun() treat whatever isn't "1" as a rejection.
    if (!found || text(found->value("Is_Check")) != QLatin1String("1") || m_decisions.contains(orderId)
        || (fag != QLatin1String("1") && fag != QLatin1String("0")))
        return {{"FAG", "0"}, {"Error", QStringLiteral("该订单无需审批")}};
    // The three entries belong together: once detail() finds a decision it reads the remark and
    // the time under the same id.
    m_decisions.insert(orderId, fag);
    m_remarks.insert(orderId, remark);
    m_decidedAt.insert(orderId, stamp());
    return {{"FAG", "1"}, {"Error", ""}, {"RET", QJsonObject{}}};
}

QString TrainOrderSamples::stamp() const
{
    // hh without an AM/PM mark counts 24 hours, so half past two in the afternoon reads 14:30:00.
    return samples::inBeijing(m_clock()).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Goes by the parameter alone; the path is checked in answerPayPage().
bool TrainOrderSamples::isTrainPage(const QUrl &url)
{
    return QUrlQuery(url).hasQueryItem(QStringLiteral("train"));
}

// Serves the three steps of the web payment. An unknown order or another path gives a default
// Page.
TrainOrderSamples::Page TrainOrderSamples::answerPayPage(const QUrl &url)
{
    const QString orderId = QUrlQuery(url).queryItemValue(QStringLiteral("train"), QUrl::FullyDecoded);
    const std::optional<QJsonObject> found = detail(orderId);
    if (!found)
        return {};
    const QJsonObject order = found->value("Sys_Train_Order").toObject();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("train"), orderId);
    Page page;
    if (url.path() == kPagePath) {
        // Copying the requested address keeps its host and port; path and query are replaced, so
        // other parameters are dropped.
        QUrl confirm = url;
        confirm.setPath(kConfirmPath);
        confirm.setQuery(query);
        page.status = 200;
        // The order's values and the form's address are escaped here because html() puts the body
        // in unchanged.
        page.body = html(QStringLiteral("示例支付"),
                         QStringLiteral("<p>火车票订单：%1</p><p>应付金额：¥%2</p>"
                                        "<p>这是示例服务的支付页，不收取任何费用。</p>"
                                        "<form method=\"post\" action=\"%3\"><button id=\"pay\" type=\"submit\">支付"
                                        "</button></form>")
                             .arg(text(order.value("TR_CODE")).toHtmlEscaped(),
                                  text(order.value("TR_SHOULD_FEE")).toHtmlEscaped(),
                                  confirm.toString(QUrl::FullyEncoded).toHtmlEscaped()));
        return page;
    }
    if (url.path() == kConfirmPath) {
        // An order that can't be paid is left as it is, but the browser is sent on to the return
        // page all the same, so posting the form twice does no more than posting it once.
        if (!unpayable(order))
            m_paid.insert(orderId);
        QUrl back = url;
        back.setPath(kReturnPath);
        back.setQuery(query);
        // 303 makes the browser fetch the return page with a GET, so reloading that page doesn't
        // post the payment again.
        page.status = 303;
        page.location = back.toString(QUrl::FullyEncoded).toUtf8();
        page.body = html(QStringLiteral("支付成功"), QStringLiteral("<p>支付成功</p>"));
        return page;
    }
    // Changes nothing; the payment was recorded at the confirm step.
    if (url.path() == kReturnPath) {
        page.status = 200;
        page.body = html(QStringLiteral("支付完成"), QStringLiteral("<p>支付完成，请返回应用。</p>"));
        return page;
    }
    return {};
}
