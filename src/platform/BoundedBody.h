#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>

class QNetworkReply;

namespace platform {

// A network reply's body, gathered as it arrives and never past a limit, so
// that no download, however long it keeps coming, holds the app's memory.
// Qt reads only a little of the body ahead of the gathering; the rest waits
// in the network. A body that passes the limit, or announces that it will,
// ends the reply at once (aborted: it finishes with OperationCanceledError)
// and is dropped.
class BoundedBody : public QObject
{
public:
    // Far above any download the app is built for (a long flight list is about 2.3 MB).
    static constexpr qint64 kMaxBytes = 32 * 1024 * 1024;
    // What Qt reads of a reply ahead of the gathering: small beside the
    // limit, and large enough that a long flight list arrives as fast as
    // without it while the thread is free.
    static constexpr qint64 kReadBufferBytes = 1024 * 1024;

    // Gathers the body of a reply just made, as a child of it.
    explicit BoundedBody(QNetworkReply *reply, qint64 maxBytes = kMaxBytes);

    bool passedLimit() const { return m_passedLimit; }
    // The body with what is still unread, handed over once; empty past the limit.
    QByteArray take();

private:
    void holdBack();
    void read();
    void passLimit();

    QNetworkReply *m_reply;
    qint64 m_maxBytes;
    // The body as it was read, joined once when taken: a body grown in
    // place is copied as it grows, and the copies it leaves can hold twice
    // its size.
    QByteArrayList m_parts;
    qint64 m_size = 0;
    bool m_passedLimit = false;
};

} // namespace platform
