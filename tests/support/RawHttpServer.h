#pragma once

#include <QByteArray>
#include <QList>
#include <QQueue>
#include <QString>
#include <QTcpServer>

// HTTP/1.1 on 127.0.0.1 with a free port, answering with bytes as they are
// given: for what no HTTP server library sends, an interim status before the
// final one, or a final answer that comes only after the client has gone on.
// Each request, on whatever connection, takes the next answer queued (a 404
// when none is left); connections are kept alive.
class RawHttpServer : public QTcpServer
{
public:
    struct Answer
    {
        // Written as soon as the request has come whole.
        QByteArray now;
        // Written on the same connection only when its next request comes,
        // ahead of that one's answer: the rest of an answer that comes late.
        QByteArray later;
    };

    struct Received
    {
        QByteArray method;
        QByteArray path; // with its query
        QByteArray body;
        int connection = 0; // counted from 1, in the order they were opened
    };

    explicit RawHttpServer(QObject *parent = nullptr);

    QString baseUrl() const;
    void queue(const Answer &answer);
    // A whole 200 answer with body.
    static QByteArray ok(const QByteArray &body, const QByteArray &mimeType = "application/json");
    // An interim answer's head, e.g. interim(103, "Early Hints", "Link: </a.css>; rel=preload").
    static QByteArray interim(int status, const QByteArray &reason, const QByteArray &header = {});

    QList<Received> requests() const { return m_received; }
    int connections() const { return m_connections; }

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    QQueue<Answer> m_answers;
    QList<Received> m_received;
    int m_connections = 0;
};
