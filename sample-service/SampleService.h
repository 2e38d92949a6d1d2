#pragma once

#include "BookingSamples.h"
#include "FlightSamples.h"
#include "HotelConfirmSamples.h"
#include "HotelOrderSamples.h"
#include "HotelSamples.h"
#include "InternationalSamples.h"
#include "OrderSamples.h"
#include "SavedEdits.h"
#include "TrainOrderSamples.h"
#include "TrainSamples.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QHttpServer>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QHttpServerRequest;

// The one account the sample service lets in (its password as the run changes it).
struct SampleLogin
{
    QString company = QStringLiteral("0061");
    QString user = QStringLiteral("demo");
    QString password = QStringLiteral("demo123");
};

// A local stand-in of the travel service: answers the four endpoints from
// <data>/<endpoint>/<FunName>.json, checks the sample login in code and
// serves <data>/static/ for plain GETs (also its Images/ folder under
// /Images/, where the app looks for logos and banners, and the website's /m/
// pages from <data>/static/m/) and the store look-up at /lookup. Listens on
// 127.0.0.1 only.
class SampleService
{
public:
    using Login = SampleLogin;
    using LogSink = std::function<void(const QString &line)>;

    explicit SampleService(QString dataDir, Login login = {});
    SampleService(const SampleService &) = delete;
    SampleService &operator=(const SampleService &) = delete;

    // Returns the port listened on, 0 when it could not listen.
    quint16 listen(quint16 port = 0);

    // Lines go to stderr unless replaced (tests read them).
    void setLogSink(LogSink sink);

    // The reply to an envelope posted to an endpoint ("App", "TrainApp", ...);
    // origin ("http://host:port") is where the request came, for replies that
    // name pages of this service (this service on 127.0.0.1 when empty).
    QJsonObject reply(const QString &endpoint, const QJsonObject &envelope, const QString &origin = {});

    // Makes now the reply to this envelope, and from then on answers a request
    // whose body is that envelope as the app writes it (compact JSON) with
    // those bytes as they are: nothing parsed, read or applied on the way, so
    // that a bench running the service in process times the app alone.
    // Returns the reply made.
    QJsonObject makeReplyAhead(const QString &endpoint, const QJsonObject &envelope);
    // The same for a GET of a picture under /Images/ ("/Images/Img/Hotel/h01.png").
    void makePictureAhead(const QString &path);

    // The run's flight orders: payments made on the sample pages.
    OrderSamples &orders() { return m_orders; }
    FlightSamples &flights() { return m_flights; }
    HotelSamples &hotels() { return m_hotels; }
    TrainSamples &trains() { return m_trains; }
    HotelOrderSamples &hotelOrders() { return m_hotelOrders; }
    HotelConfirmSamples &hotelConfirms() { return m_hotelConfirms; }
    TrainOrderSamples &trainOrders() { return m_trainOrders; }
    InternationalSamples &international() { return m_international; }

    // The store look-up's answer for a store identifier: the app at the version of this build.
    static QJsonObject lookupReply(const QString &storeId);

    // Picks the reply of a data file: a plain reply object, or a table of cases.
    static QJsonObject chooseReply(const QJsonObject &file, const QJsonObject &envelope);
    // Cuts the page the request asks for out of a reply that names its "pagedList".
    static QJsonObject pageReply(QJsonObject reply, const QJsonObject &envelope);
    // The value at a dotted path of the envelope as text; nullopt when absent.
    static std::optional<QString> textAt(const QJsonObject &envelope, const QString &dottedPath);
    // The regular file under root for a relative path; nullopt if the path leaves root.
    static std::optional<QString> fileInside(const QString &root, const QString &relativePath);

private:
    QHttpServerResponse answerEndpoint(const QString &endpoint, const QHttpServerRequest &request);
    QHttpServerResponse answerLookup(const QHttpServerRequest &request) const;
    // GET of a file under <data>/<folder>/ by the path after prefix.
    QHttpServerResponse answerFile(const QHttpServerRequest &request, const QString &prefix,
                                   const QString &folder) const;
    QHttpServerResponse answerPayPage(const QHttpServerRequest &request);
    QString originOf(const QHttpServerRequest &request);
    QJsonObject loginReply(const QJsonObject &envelope) const;
    // A change of the old password that signs in now; the new one signs in from then on.
    QJsonObject passwordChangeReply(const QJsonObject &envelope);
    QJsonObject passwordResetReply(const QJsonObject &envelope);
    // The rows of the orders tab's whole flight list as the run left them.
    QJsonArray heldFlightOrders() const;
    // The orders tab's whole list with the orders booked in the run first.
    QJsonObject withBookedOrders(QJsonObject reply) const;
    // "Get_Order" of a search code with registered legs lists those legs.
    QJsonObject withRegisteredLegs(const QString &funName, const QJsonObject &envelope, QJsonObject reply) const;
    enum class Paging { Now, Later };
    QJsonObject fileReply(const QString &endpoint, const QString &funName, const QJsonObject &envelope,
                          Paging paging = Paging::Now) const;
    // A reply file's object, parsed once and again only after the file changed.
    std::optional<QJsonObject> replyFile(const QString &path) const;
    void log(const QString &line) const;

    struct ParsedFile
    {
        QDateTime modified;
        qint64 size = 0;
        QJsonObject object;
    };

    QString m_dataDir;
    mutable QHash<QString, ParsedFile> m_parsed;
    struct ReplyAhead
    {
        QByteArray contentType;
        QByteArray body;
    };
    // An endpoint and a request body, or a picture's path and none, to the reply made.
    QHash<std::pair<QString, QByteArray>, ReplyAhead> m_repliesAhead;
    std::optional<QHttpServerResponse> answerAhead(const QString &route, const QByteArray &body) const;
    Login m_login;
    LogSink m_logSink;
    SavedEdits m_edits;
    FlightSamples m_flights;
    BookingSamples m_bookings;
    OrderSamples m_orders;
    HotelSamples m_hotels;
    HotelOrderSamples m_hotelOrders;
    HotelConfirmSamples m_hotelConfirms;
    TrainSamples m_trains;
    TrainOrderSamples m_trainOrders;
    InternationalSamples m_international;
    QHttpServer m_server;
};
