/*
 * Answers the app's HTTP requests on the local machine from JSON files in a data directory, with
 * the effects of the current run laid over them. A request to an endpoint becomes an envelope that
 * reply() offers first to the password operations, then to the sample classes in a fixed order,
 * and last to the data files. List replies stay whole while booked orders, run changes and filters
 * are applied, and only then is a page cut out. The sample classes reach the files and one another
 * through callbacks bound in the constructor. Replies made ahead are looked up before any of this
 * work.
 */
#include "SampleService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTime>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>

namespace {

// Each name serves twice: as the route "/App/<name>.ashx" and as the folder under the data
// directory where fileReply() looks for the operation's file.
const QString kEndpoints[] = {
    QStringLiteral("App"),
    QStringLiteral("TrainApp"),
    QStringLiteral("HotelApp"),
    QStringLiteral("InternationalApp"),
};

// Login statuses of RET.DATA; a password change shares "1" (done) and "3" (wrong password).
const QString kLoginOk = QStringLiteral("1");
// Only loginReply() gives "2" and "4"; both depend on its order of checks.
const QString kWrongUser = QStringLiteral("2");
const QString kWrongPassword = QStringLiteral("3");
const QString kUnknownCompany = QStringLiteral("4");

// RET stays an object even on failure, so code that reads RET's members finds them absent instead
// of meeting another type.
QJsonObject failure(const QString &error)
{
    return {{"FAG", "0"}, {"Error", error}, {"RET", QJsonObject{}}};
}

// A name refused by fileReply()'s pattern and a name without a data file both get this answer, so
// a client sees no difference between them.
QJsonObject unknownOperation(const QString &funName)
{
    return failure(QStringLiteral("示例服务没有这个操作: ") + funName);
}

// Brings values to a comparable form. An absent value gives nullopt, while JSON null gives an
// empty string; null and "" therefore compare equal, but neither equals an absent key.
std::optional<QString> text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Null:
        return QString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // 1 and "1" must compare equal; QVariant prints whole doubles without ".0".
        return value.toVariant().toString();
    case QJsonValue::String:
        return value.toString();
    // QJsonObject keeps its keys sorted, so two objects with the same members give the same text
    // whatever order the request wrote them in.
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return std::nullopt;
}

// Each key of "when" is a dotted path into the envelope, and all must match: {"Params.CODE": 7}
// accepts a CODE of 7 or "7". An empty "when" matches every request; a path the envelope lacks
// fails the case, even when null is expected.
bool caseMatches(const QJsonObject &when, const QJsonObject &envelope)
{
    for (auto it = when.begin(); it != when.end(); ++it) {
        const auto actual = SampleService::textAt(envelope, it.key());
        if (!actual || actual != text(it.value()))
            return false;
    }
    return true;
}

// Goes by the file name's extension alone and does not look at the content. The charset is added
// so that a browser need not guess how Chinese text is encoded.
QByteArray contentTypeOf(const QString &path)
{
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    QByteArray type = mime.name().toUtf8();
    if (mime.inherits(QStringLiteral("text/plain")) || type == "application/json")
        type += "; charset=utf-8";
    return type;
}

} // namespace

// m_dataDir must be declared before m_orders, which is built from the member because the parameter
// has been moved from by then. The callbacks capture this, so the service has to stay at its
// address as long as they can be called.
SampleService::SampleService(QString dataDir, Login login)
    : m_dataDir(std::move(dataDir))
    , m_login(std::move(login))
    , m_bookings([this](const QString &funName, const QJsonObject &envelope) {
        // Bookings see the same registered legs that reply() puts into "Get_Order", so both work
        // from one set of seats.
        return withRegisteredLegs(funName, envelope, fileReply(QStringLiteral("App"), funName, envelope));
    })
    , m_orders(m_dataDir)
    , m_hotels([this](const QString &funName, const QJsonObject &envelope) {
        return fileReply(QStringLiteral("HotelApp"), funName, envelope);
    })
    , m_hotelOrders([this](const QString &funName, const QJsonObject &envelope) {
        // Paging::Later hands over the whole list with its "pagedList" key in place; with a page
        // cut out here, orders beyond it would be out of reach.
        return fileReply(QStringLiteral("HotelApp"), funName, envelope, Paging::Later);
    })
    , m_hotelConfirms({[this](const QString &code, bool agreement) { return m_hotels.cachedOrder(code, agreement); },
                       [this](const QString &endpoint, const QString &funName, const QJsonObject &envelope) {
                           // Operations that m_hotels handles must come from it, as they do in
                           // reply(); read straight from the file they would bypass it. Everything
                           // else is taken from the data files.
                           if (endpoint == QLatin1String("HotelApp") && HotelSamples::handles(funName))
                               return m_hotels.reply(funName, envelope);
                           return fileReply(endpoint, funName, envelope);
                       },
                       [this](const QJsonObject &row, bool needsApproval, const QJsonObject &detail) {
                           // Passes a confirmed order on to m_hotelOrders, the object reply()
                           // later asks to reflect the run in hotel replies.
                           m_hotelOrders.addOrder(row, needsApproval, detail);
                       },
                       [this](const QString &code) { return m_hotels.bookedHotel(code); }})
    , m_trains([this](const QString &funName, const QJsonObject &envelope) {
        return fileReply(QStringLiteral("TrainApp"), funName, envelope);
    })
    , m_trainOrders(
          [this](const QString &funName, const QJsonObject &envelope) {
              return fileReply(QStringLiteral("TrainApp"), funName, envelope);
          },
          [this](const QString &orderId) { return m_trains.placedOrder(orderId); },
          [this] { return m_trains.placedOrders(); })
    , m_international([this](const QString &funName, const QJsonObject &envelope) {
        return fileReply(QStringLiteral("InternationalApp"), funName, envelope);
    })
{
    m_orders.setBookedOrders([this](const QString &orderId) { return m_bookings.orderDetail(orderId); });
    // The similar-trip check looks through the orders as the orders tab lists them, the run's among them.
    m_bookings.setHeldOrders([this] { return heldFlightOrders(); });
    // The home page's trips of the day are those the orders tab lists for them.
    m_orders.setHeldOrders([this] { return heldFlightOrders(); });
    // Looks the user up in the passenger list that the envelope selects. The first person with the
    // same USER_UID decides; an unknown user gives an empty name.
    m_trains.setDepartments([this](const QJsonObject &envelope, const QString &userId) {
        const QJsonObject people = fileReply(QStringLiteral("App"), QStringLiteral("Get_Passenger_Data"), envelope);
        for (const QJsonValue &person : people.value("RET").toObject().value("Sys_Link_User_Data").toArray())
            if (person.toObject().value("USER_UID").toString() == userId)
                return person.toObject().value("USER_ORGNAME").toString();
        return QString();
    });
    m_trains.setDepartmentNames([this](const QString &orgId) { return m_bookings.departmentName(orgId); });
    // The endpoint is captured by value, so each route keeps its own name after the loop has
    // ended.
    for (const QString &endpoint : kEndpoints) {
        m_server.route(
            QStringLiteral("/App/%1.ashx").arg(endpoint),
            [this, endpoint](const QHttpServerRequest &request) { return answerEndpoint(endpoint, request); });
    }
    // The store's look-up: the published version is the app's own, so no update is offered.
    m_server.route(QStringLiteral("/lookup"),
                   [this](const QHttpServerRequest &request) { return answerLookup(request); });
    // The QUrl placeholder matches the whole rest of the path, slashes included;
    // the handler reads the path itself.
    m_server.route(QStringLiteral("/static/<arg>"), QHttpServerRequest::Method::Get,
                   [this](const QUrl &, const QHttpServerRequest &request) {
                       return answerFile(request, QStringLiteral("/static/"), QStringLiteral("static"));
                   });
    // The company logos and home banners live where the app asks for them.
    m_server.route(QStringLiteral("/Images/<arg>"), QHttpServerRequest::Method::Get,
                   [this](const QUrl &, const QHttpServerRequest &request) {
                       // The folder lies inside the one served under /static/, so the same picture
                       // can also be reached as /static/Images/<name>.
                       return answerFile(request, QStringLiteral("/Images/"), QStringLiteral("static/Images"));
                   });
    // The sample payment pages that the payment operations name.
    m_server.route(QStringLiteral("/pay/<arg>"),
                   [this](const QUrl &, const QHttpServerRequest &request) { return answerPayPage(request); });
    // The hotel map, panorama and detail pages: each echoes what it was asked.
    m_server.route(QStringLiteral("/BizFunction/<arg>"), QHttpServerRequest::Method::Get,
                   [this](const QUrl &, const QHttpServerRequest &request) {
                       // No value means that the address is not one of the hotel pages, which
                       // becomes a 404 here and in the log.
                       const std::optional<QByteArray> page = HotelSamples::webPage(request.url());
                       log(QStringLiteral("GET %1%2")
                               .arg(request.url().path().simplified(), page ? QString() : QStringLiteral(" -> 404")));
                       if (!page)
                           return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
                       return QHttpServerResponse("text/html; charset=utf-8", *page);
                   });
    // The help pages live on the service's website under /m/; their samples sit in static/m/.
    m_server.route(QStringLiteral("/m/<arg>"), QHttpServerRequest::Method::Get,
                   [this](const QUrl &, const QHttpServerRequest &request) {
                       return answerFile(request, QStringLiteral("/m/"), QStringLiteral("static/m"));
                   });
}

// Binds to the loopback address, so other machines cannot connect. Port 0 lets the system choose a
// free port; the result is the port in use, or 0 when listening failed.
quint16 SampleService::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

// A sink takes the place of stderr and does not add to it; setting an empty one brings stderr
// back.
void SampleService::setLogSink(LogSink sink)
{
    m_logSink = std::move(sink);
}

// The order of the branches decides who answers an operation that more than one could claim.
// Branches that return early skip m_edits; only replies that reach the end are remembered and have
// earlier edits applied.
QJsonObject SampleService::reply(const QString &endpoint, const QJsonObject &envelope, const QString &origin)
{
    const QString funName = envelope.value("FunName").toString();
    if (endpoint == QLatin1String("App") && funName == QLatin1String("Login_Ops"))
        return loginReply(envelope);
    if (endpoint == QLatin1String("App") && funName == QLatin1String("Update_PassWord"))
        return passwordChangeReply(envelope);
    if (endpoint == QLatin1String("App") && funName == QLatin1String("Update_PassWordEx"))
        return passwordResetReply(envelope);
    // The whole envelope is asked about, not just the name, because the same operation may concern
    // an order that m_orders knows or one left to the files. On a no, the later branches get their
    // turn.
    if (endpoint == QLatin1String("App") && m_orders.answers(funName, envelope)) {
        const QList<quint16> ports = m_server.serverPorts();
        // Payment addresses have to be absolute. Without an origin, as in makeReplyAhead(), the
        // first listening port supplies one; before listen() there is no port and the origin stays
        // empty.
        const QString here =
            origin.isEmpty() && !ports.isEmpty() ? QStringLiteral("http://127.0.0.1:%1").arg(ports.first()) : origin;
        return m_orders.reply(funName, envelope, fileReply(endpoint, funName, envelope), here);
    }
    // The extra files are read with an empty envelope, in which no path exists, so a case with
    // conditions cannot match and the general reply is taken. Seat data is read only for the one
    // operation that is given it.
    if (endpoint == QLatin1String("App") && FlightSamples::handles(funName))
        return m_flights.reply(funName, envelope, fileReply(endpoint, funName, envelope),
                               fileReply(endpoint, QStringLiteral("Get_Air_DB"), {}),
                               funName == QLatin1String("Add_Ticket_Sail")
                                   ? fileReply(endpoint, QStringLiteral("Get_Seat_Data"), {})
                                   : QJsonObject{});
    if (endpoint == QLatin1String("HotelApp") && HotelSamples::handles(funName))
        return m_hotels.reply(funName, envelope);
    if (endpoint == QLatin1String("HotelApp") && HotelConfirmSamples::handles(funName))
        return m_hotelConfirms.reply(funName, envelope);
    if (endpoint == QLatin1String("HotelApp") && HotelOrderSamples::handles(funName))
        return m_hotelOrders.reply(funName, envelope);
    if (endpoint == QLatin1String("TrainApp") && TrainSamples::handles(funName))
        return m_trains.reply(funName, envelope);
    if (endpoint == QLatin1String("TrainApp") && TrainOrderSamples::handles(funName)) {
        const QList<quint16> ports = m_server.serverPorts();
        const QString here =
            origin.isEmpty() && !ports.isEmpty() ? QStringLiteral("http://127.0.0.1:%1").arg(ports.first()) : origin;
        return m_trainOrders.reply(funName, envelope, here);
    }
    if (endpoint == QLatin1String("InternationalApp") && InternationalSamples::handles(funName))
        return pageReply(m_international.reply(funName, envelope), envelope);
    // Bookings may decline a request they handle by name, which then falls through to the data
    // file. An accepted reply still passes through reflectRun(), so that payments and
    // cancellations show in it.
    if (endpoint == QLatin1String("App") && BookingSamples::handles(funName)) {
        if (const auto booked = m_bookings.reply(funName, envelope))
            return m_orders.reflectRun(funName, *booked);
    }
    // What the run did shows in the whole list before a page is cut out of it.
    QJsonObject answer = fileReply(endpoint, funName, envelope, Paging::Later);
    // Booked orders join the list before reflectRun(); added after it, a booked order that was
    // paid or cancelled would still show its earlier state.
    const bool flightOrders = endpoint == QLatin1String("App") && funName == QLatin1String("Get_Order_DataList");
    if (flightOrders)
        answer = withBookedOrders(answer);
    // The inner call runs first: the train list takes on the run's changes, then the filter judges
    // the changed rows.
    if (endpoint == QLatin1String("TrainApp") && funName == QLatin1String("Get_Order_DataList"))
        answer = m_trainOrders.filterOrders(envelope.value("Params").toObject(), m_trainOrders.reflectList(answer));
    if (endpoint == QLatin1String("App")) {
        answer = m_orders.reflectRun(funName, answer);
        answer = withRegisteredLegs(funName, envelope, answer);
    }
    // The filter reads the rows as the run left them, booked orders too.
    if (flightOrders)
        answer = m_orders.filterOrders(envelope.value("Params").toObject(), answer);
    if (endpoint == QLatin1String("HotelApp"))
        answer = m_hotelOrders.reflectRun(funName, envelope, answer);
    if (endpoint == QLatin1String("HotelApp") && funName == QLatin1String("Get_My_DataList"))
        answer = m_hotelOrders.filterOrders(envelope.value("Params").toObject(), answer);
    // Cutting the page comes after every filter, so "Record_Count" counts the rows that passed. If
    // 12 of 25 orders pass, the count is "12" and the second page of ten holds two.
    answer = pageReply(answer, envelope);
    // Only a request answered with FAG "1" is remembered, so a refused edit leaves no trace in
    // later replies. Remembering comes before applying, which lets the reply to the edit itself
    // reflect it.
    if (answer.value("FAG").toString() == QLatin1String("1"))
        m_edits.remember(endpoint, funName, envelope);
    return m_edits.apply(endpoint, funName, answer, envelope);
}

// Builds the list as reply() does, but without filter or page, since the callers need every order.
// reflectRun() must not ask for the held orders while handling this operation: m_orders gets them
// from here, and the two would call each other without end.
QJsonArray SampleService::heldFlightOrders() const
{
    const QString list = QStringLiteral("Get_Order_DataList");
    const QJsonObject all =
        m_orders.reflectRun(list, withBookedOrders(fileReply(QStringLiteral("App"), list, {}, Paging::Later)));
    return all.value("RET").toObject().value("Sys_Order").toArray();
}

// Booked rows go in front of the file's rows, and both keep their own order. With nothing booked
// the reply is returned untouched; otherwise only "Sys_Order" changes and the other members of RET
// are kept.
QJsonObject SampleService::withBookedOrders(QJsonObject reply) const
{
    const QJsonArray booked = m_bookings.orderRows();
    if (booked.isEmpty())
        return reply;
    QJsonObject ret = reply.value("RET").toObject();
    QJsonArray rows = booked;
    for (const QJsonValue &row : ret.value("Sys_Order").toArray())
        rows.append(row);
    ret.insert("Sys_Order", rows);
    reply.insert("RET", ret);
    return reply;
}

// Replaces the file's legs in "Get_Order" with those registered in the run for the requested CODE.
// When none are registered the file's legs stand, and other operations pass through unchanged.
QJsonObject SampleService::withRegisteredLegs(const QString &funName, const QJsonObject &envelope,
                                              QJsonObject reply) const
{
    if (funName != QLatin1String("Get_Order"))
        return reply;
    QJsonObject ret = reply.value("RET").toObject();
    const QJsonArray fileLegs = ret.value("Obj_H_SeatList").toArray();
    // The file's first leg goes along with the code; a file without legs supplies an empty object
    // instead.
    const QJsonArray legs =
        m_flights.registeredLegs(textAt(envelope, QStringLiteral("Params.CODE")).value_or(QString()),
                                 fileLegs.isEmpty() ? QJsonObject{} : fileLegs.first().toObject());
    if (legs.isEmpty())
        return reply;
    ret.insert("Obj_H_SeatList", legs);
    reply.insert("RET", ret);
    return reply;
}

// A file without "cases" is itself the reply. Otherwise the first matching case wins, so a narrow
// case must stand before a wider one in the file. With no match and no "default" the result is an
// empty object.
QJsonObject SampleService::chooseReply(const QJsonObject &file, const QJsonObject &envelope)
{
    if (!file.contains("cases"))
        return file;
    for (const QJsonValue &entry : file.value("cases").toArray()) {
        const QJsonObject candidate = entry.toObject();
        if (caseMatches(candidate.value("when").toObject(), envelope))
            return candidate.value("reply").toObject();
    }
    return file.value("default").toObject();
}

// Walks one object per key, so "Params.CODE" reads CODE inside Params. Array elements cannot be
// addressed, nor can keys that contain a dot; a path that breaks off gives nullopt.
std::optional<QString> SampleService::textAt(const QJsonObject &envelope, const QString &dottedPath)
{
    QJsonValue value = envelope;
    for (const QString &key : dottedPath.split(u'.')) {
        if (!value.isObject())
            return std::nullopt;
        value = value.toObject().value(key);
    }
    return text(value);
}

// Returns the resolved path of an existing regular file below root, or nullopt. Callers treat a
// refused path and a file that does not exist alike.
std::optional<QString> SampleService::fileInside(const QString &root, const QString &relativePath)
{
    // QDir::filePath() returns an absolute path as it is and ignores the root, so a leading slash
    // must be turned away before the two are joined.
    if (relativePath.isEmpty() || relativePath.startsWith(u'/') || relativePath.contains(u'\0'))
        return std::nullopt;
    // Compares whole path parts: "a..b.png" passes, while "a/../b.png" is refused although it
    // would stay inside the root.
    if (relativePath.split(u'/').contains(QStringLiteral("..")))
        return std::nullopt;

    // A symbolic link could still lead out; compare the resolved paths.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QFileInfo file(QDir(root).filePath(relativePath));
    const QString canonicalFile = file.canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, and isFile() rules out
    // directories.
    if (canonicalRoot.isEmpty() || canonicalFile.isEmpty() || !file.isFile())
        return std::nullopt;
    // The added slash ends the folder name. Without it a root of /data/static would also accept
    // /data/static2/x.png.
    if (!canonicalFile.startsWith(canonicalRoot + u'/'))
        return std::nullopt;
    return canonicalFile;
}

// Runs the full reply() now, so any change of state the operation makes happens at this moment.
// The stored text is fixed: what the run does later does not show in it. It is found again only by
// a body with exactly these bytes, that is compact JSON with sorted keys.
QJsonObject SampleService::makeReplyAhead(const QString &endpoint, const QJsonObject &envelope)
{
    const QJsonObject answer = reply(endpoint, envelope);
    m_repliesAhead.insert({endpoint, QJsonDocument(envelope).toJson(QJsonDocument::Compact)},
                          {"application/json", QJsonDocument(answer).toJson(QJsonDocument::Compact)});
    return answer;
}

// Keeps a picture under its path and an empty body, the pair answerFile() looks for. The path must
// be given decoded, as answerFile() decodes before it looks. A path outside /Images/ or a file
// that cannot be read stores nothing.
void SampleService::makePictureAhead(const QString &path)
{
    const QString prefix = QStringLiteral("/Images/");
    const auto file = path.startsWith(prefix)
        ? fileInside(QDir(m_dataDir).filePath(QStringLiteral("static/Images")), path.mid(prefix.size()))
        : std::nullopt;
    QFile content(file.value_or(QString()));
    if (file && content.open(QIODevice::ReadOnly))
        m_repliesAhead.insert({path, {}}, {contentTypeOf(*file), content.readAll()});
}

// The key is the route together with the body: an endpoint name for operations, a path beginning
// with a slash for pictures, so the two kinds cannot collide. An entry stays after use and answers
// the same request again.
std::optional<QHttpServerResponse> SampleService::answerAhead(const QString &route, const QByteArray &body) const
{
    const auto ahead = m_repliesAhead.constFind({route, body});
    if (ahead == m_repliesAhead.cend())
        return std::nullopt;
    // simplified() turns line breaks into spaces, which keeps one request on one log line.
    log(QStringLiteral("%1 (a reply made ahead)").arg(route.simplified()));
    return QHttpServerResponse(ahead->contentType, ahead->body);
}

QHttpServerResponse SampleService::answerEndpoint(const QString &endpoint, const QHttpServerRequest &request)
{
    // The raw bytes are compared before any parsing, so a hit skips reply() and changes nothing in
    // the run.
    if (std::optional<QHttpServerResponse> ahead = answerAhead(endpoint, request.body()))
        return std::move(*ahead);
    QJsonParseError error;
    const QJsonDocument body = QJsonDocument::fromJson(request.body(), &error);
    // Valid JSON that is not an object, such as an array, is refused too, because an operation is
    // read from named members.
    if (error.error != QJsonParseError::NoError || !body.isObject()) {
        log(QStringLiteral("%1 (body is not a JSON object) -> 400").arg(endpoint));
        return QHttpServerResponse(QHttpServerResponse::StatusCode::BadRequest);
    }

    const QJsonObject envelope = body.object();
    const QJsonObject answer = reply(endpoint, envelope, originOf(request));
    // Only these three: Params carry passwords and personal data.
    log(QStringLiteral("%1 %2 Right_ID=%3 -> FAG %4")
            .arg(endpoint, envelope.value("FunName").toString().simplified(),
                 envelope.value("Right_ID").toString(QStringLiteral("-")).simplified(),
                 answer.value("FAG").toString()));
    return QHttpServerResponse(answer);
}

QString SampleService::originOf(const QHttpServerRequest &request)
{
    QUrl url = request.url();
    const QList<quint16> ports = m_server.serverPorts();
    if (url.host().isEmpty()) {
        url.setHost(QStringLiteral("127.0.0.1"));
        if (!ports.isEmpty())
            url.setPort(ports.first());
    }
    return QStringLiteral("http://%1").arg(url.authority(QUrl::FullyEncoded));
}

// Train and flight payments share /pay/, and the address decides which object answers. A train
// page brings no content type of its own, so HTML is filled in when it is copied into the common
// form.
QHttpServerResponse SampleService::answerPayPage(const QHttpServerRequest &request)
{
    QUrl url = request.url();
    OrderSamples::Page page;
    if (TrainOrderSamples::isTrainPage(url)) {
        const TrainOrderSamples::Page train = m_trainOrders.answerPayPage(url);
        page = {train.status, "text/html; charset=utf-8", train.body, train.location};
    } else {
        page = m_orders.answerPayPage(url);
    }
    log(QStringLiteral("%1 %2 -> %3")
            .arg(QString::fromLatin1(request.method() == QHttpServerRequest::Method::Post ? "POST" : "GET"),
                 url.path().simplified())
            .arg(page.status));
    if (page.status == 404)
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    QHttpServerResponse response(page.contentType, page.body,
                                 static_cast<QHttpServerResponse::StatusCode>(page.status));
    // A browser follows Location only with a redirect status, so the page has to set both.
    if (!page.location.isEmpty())
        response.setHeader("Location", page.location);
    return response;
}

// An empty id finds nothing; any other id finds one app that carries the id back as its trackId.
// SAMPLE_APP_VERSION must be defined by the build as a string literal.
QJsonObject SampleService::lookupReply(const QString &storeId)
{
    if (storeId.isEmpty())
        return {{"resultCount", 0}, {"results", QJsonArray{}}};
    const QJsonObject app{{"trackId", storeId},
                          {"trackName", QStringLiteral("商旅通")},
                          {"version", QStringLiteral(SAMPLE_APP_VERSION)},
                          {"releaseNotes", QStringLiteral("修复了一些问题，提升了稳定性。")}};
    return {{"resultCount", 1}, {"results", QJsonArray{app}}};
}

QHttpServerResponse SampleService::answerLookup(const QHttpServerRequest &request) const
{
    // A request without "id" yields an empty string here and so a resultCount of 0.
    const QString storeId = QUrlQuery(request.url()).queryItemValue(QStringLiteral("id"));
    const QJsonObject answer = lookupReply(storeId);
    log(QStringLiteral("lookup id=%1 -> resultCount %2")
            .arg(storeId.simplified())
            .arg(answer.value("resultCount").toInt()));
    return QHttpServerResponse(answer);
}

// Cuts the prefix off the path and looks for the rest under folder, which lets one handler serve
// several routes. What fileInside() rejects becomes a 404.
QHttpServerResponse SampleService::answerFile(const QHttpServerRequest &request, const QString &prefix,
                                              const QString &folder) const
{
    // Decoding comes before the checks, so "%2e%2e" reaches fileInside() as ".." and is judged in
    // the form that would be opened.
    const QString path = request.url().path(QUrl::FullyDecoded);
    if (std::optional<QHttpServerResponse> ahead = answerAhead(path, {}))
        return std::move(*ahead);
    const auto file =
        path.startsWith(prefix) ? fileInside(QDir(m_dataDir).filePath(folder), path.mid(prefix.size())) : std::nullopt;

    if (!file) {
        log(QStringLiteral("GET %1 -> 404").arg(path.simplified()));
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    }
    QFile content(*file);
    // The file was found but cannot be opened, hence a 500 and the system's reason in the log
    // where an absent file gives 404.
    if (!content.open(QIODevice::ReadOnly)) {
        log(QStringLiteral("GET %1 -> 500 (%2)").arg(path.simplified(), content.errorString()));
        return QHttpServerResponse(QHttpServerResponse::StatusCode::InternalServerError);
    }
    log(QStringLiteral("GET %1").arg(path));
    return QHttpServerResponse(contentTypeOf(*file), content.readAll());
}

// Checks company, then user, then password, and the first mismatch sets the status: a request
// wrong in all three gets "4". Values pass through text(), so a password sent as the number 123
// equals "123".
QJsonObject SampleService::loginReply(const QJsonObject &envelope) const
{
    const QJsonObject params = envelope.value("Params").toObject();
    const auto given = [&](const char *key) { return text(params.value(QLatin1String(key))); };

    QString status = kLoginOk;
    if (given("CODE") != m_login.company)
        status = kUnknownCompany;
    else if (given("NAME") != m_login.user)
        status = kWrongUser;
    else if (given("PW") != m_login.password)
        status = kWrongPassword;

    // The accepted reply still goes through the file's cases, so it can differ with the request.
    if (status == kLoginOk)
        return fileReply(QStringLiteral("App"), QStringLiteral("Login_Ops"), envelope);
    // A refused login is still FAG "1": the client reads the outcome from DATA.
    return {{"FAG", "1"}, {"Error", ""}, {"RET", QJsonObject{{"DATA", status}, {"Sys_User", QJsonArray{}}}}};
}

QJsonObject SampleService::passwordChangeReply(const QJsonObject &envelope)
{
    const QJsonObject params = envelope.value("Params").toObject();
    // Like a refused login, a wrong old password is FAG "1" with its status in DATA.
    if (text(params.value("O_PW")) != m_login.password)
        return {{"FAG", "1"}, {"Error", ""}, {"RET", QJsonObject{{"DATA", kWrongPassword}}}};
    const QJsonObject answer = fileReply(QStringLiteral("App"), QStringLiteral("Update_PassWord"), envelope);
    // The password changes only once the data file reports the change as done, so a file that
    // answers otherwise leaves the old one valid. The new one lives in memory; no data file is
    // written.
    if (textAt(answer, QStringLiteral("RET.DATA")) == kLoginOk)
        m_login.password = text(params.value("N_PW")).value_or(QString());
    return answer;
}

QJsonObject SampleService::passwordResetReply(const QJsonObject &envelope)
{
    const QJsonObject answer = fileReply(QStringLiteral("App"), QStringLiteral("Update_PassWordEx"), envelope);
    // A reset the service calls done signs in with the new password until it stops.
    const QJsonObject params = envelope.value("Params").toObject();
    // A reset for another company gets the same reply but leaves the sample login as it was.
    if (text(answer.value("FAG")) == QLatin1String("1") && textAt(answer, QStringLiteral("RET.DATA")) == kLoginOk
        && text(params.value("CODE")) == m_login.company)
        m_login.password = text(params.value("PW")).value_or(QString());
    return answer;
}

// Finds, parses, chooses and, if asked, pages one operation's reply. Trouble comes back as an
// ordinary reply with FAG "0", so callers need no separate error path. Only funName is checked
// here; endpoint has to be one of the service's own names.
QJsonObject SampleService::fileReply(const QString &endpoint, const QString &funName, const QJsonObject &envelope,
                                     Paging paging) const
{
    // FunName becomes part of a file path: letters, digits and '_' only.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plainName.match(funName).hasMatch())
        return unknownOperation(funName);

    const QString relative = endpoint + u'/' + funName + QStringLiteral(".json");
    const QString path = QDir(m_dataDir).filePath(relative);
    if (!QFileInfo(path).isFile())
        return unknownOperation(funName);
    const std::optional<QJsonObject> reply = replyFile(path);
    if (!reply)
        return failure(QStringLiteral("示例数据有误: ") + relative);
    const QJsonObject chosen = chooseReply(*reply, envelope);
    // With Paging::Later the "pagedList" key is still in the reply. The caller must run
    // pageReply() in the end, or the client would receive that key and the whole list.
    return paging == Paging::Now ? pageReply(chosen, envelope) : chosen;
}

// Gives the parsed file, or nullopt when it cannot be read or is not a JSON object.
std::optional<QJsonObject> SampleService::replyFile(const QString &path) const
{
    // Every request reads its file, and a list file is large: parse it once,
    // and again only when someone edits it while the service runs.
    const QFileInfo info(path);
    // Time and size must both agree: an edit that leaves the time unchanged is still noticed if
    // the length differs.
    const auto cached = m_parsed.constFind(path);
    if (cached != m_parsed.cend() && cached->modified == info.lastModified() && cached->size == info.size())
        return cached->object;
    // The old entry goes before the new read, so a file broken by an edit is reported as faulty
    // instead of living on in its earlier form.
    m_parsed.remove(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        log(QStringLiteral("%1: %2").arg(path, error.errorString()));
        return std::nullopt;
    }
    m_parsed.insert(path, ParsedFile{info.lastModified(), info.size(), document.object()});
    return document.object();
}

// take() removes the key, so a second call on the same reply changes nothing and a reply without
// the key passes through whole.
QJsonObject SampleService::pageReply(QJsonObject reply, const QJsonObject &envelope)
{
    // {"pagedList": "Sys_Order", "RET": {"Sys_Order": [...all...], ...}}: the
    // request's Page_Index and Page_Count pick the page; "Record_Count" is the whole list's.
    const QString key = reply.take(QStringLiteral("pagedList")).toString();
    if (key.isEmpty())
        return reply;
    QJsonObject ret = reply.value(QStringLiteral("RET")).toObject();
    const QJsonArray all = ret.value(key).toArray();
    const QJsonObject params = envelope.value(QStringLiteral("Params")).toObject();
    // Pages count from 1. An absent, zero, negative or unreadable index means the first page. An
    // absent Page_Count means 10, but one that is zero or unreadable becomes 1.
    const int index = qMax(1, textAt(params, QStringLiteral("Page_Index")).value_or(QStringLiteral("1")).toInt());
    const int count = qMax(1, textAt(params, QStringLiteral("Page_Count")).value_or(QStringLiteral("10")).toInt());
    QJsonArray page;
    // With 25 rows, page 3 of ten takes rows 20 to 24, and page 4 starts at 30 and stays empty.
    // The cast comes before the multiplication so that large page numbers are multiplied in the
    // wider type.
    for (qsizetype i = qsizetype(index - 1) * count; i < all.size() && i < qsizetype(index) * count; ++i)
        page.append(all.at(i));
    ret.insert(key, page);
    // The count is sent as a string and taken from the whole list: "25" on each page of that
    // example.
    ret.insert(QStringLiteral("Record_Count"), QString::number(all.size()));
    reply.insert(QStringLiteral("RET"), ret);
    return reply;
}

// The sink gets the line with its time stamp but without a line break; on stderr the break is
// added and the text is converted to the local encoding.
void SampleService::log(const QString &line) const
{
    const QString stamped = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + line;
    if (m_logSink) {
        m_logSink(stamped);
        return;
    }
    std::fprintf(stderr, "%s\n", stamped.toLocal8Bit().constData());
    std::fflush(stderr);
}
