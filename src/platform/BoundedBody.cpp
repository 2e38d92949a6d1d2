#include "BoundedBody.h"

#include <QNetworkReply>

#include <utility>

namespace platform {

BoundedBody::BoundedBody(QNetworkReply *reply, qint64 maxBytes)
    : QObject(reply)
    , m_reply(reply)
    , m_maxBytes(maxBytes)
{
    holdBack();
    connect(reply, &QNetworkReply::readyRead, this, &BoundedBody::read);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
        if (total > m_maxBytes)
            passLimit();
    });
}

// Without a read buffer size Qt reads a reply as fast as the network brings
// it, whether or not this thread takes what was read: a stream that outruns
// a busy thread would be held whole before the limit is ever looked at. Qt
// passes the size only to an exchange under way, and starts one with a body
// from the event loop: so the size is set from the event loop, after the
// start. A redirect is the sender's to follow, as a reply of its own with a
// bound of its own.
void BoundedBody::holdBack()
{
    QMetaObject::invokeMethod(
        this, [this] { m_reply->setReadBufferSize(kReadBufferBytes); }, Qt::QueuedConnection);
}

QByteArray BoundedBody::take()
{
    // An aborted reply is closed: reading it would only warn.
    if (m_reply->isOpen())
        read();
    const QByteArrayList parts = std::exchange(m_parts, {});
    m_size = 0;
    return parts.size() == 1 ? parts.first() : parts.join();
}

void BoundedBody::read()
{
    if (m_passedLimit)
        return;
    if (m_size + m_reply->bytesAvailable() > m_maxBytes) {
        passLimit();
        return;
    }
    QByteArray part = m_reply->readAll();
    m_size += part.size();
    if (!part.isEmpty())
        m_parts.append(std::move(part));
}

void BoundedBody::passLimit()
{
    if (m_passedLimit)
        return;
    m_passedLimit = true;
    m_parts.clear();
    m_size = 0;
    if (m_reply->isRunning())
        m_reply->abort();
}

} // namespace platform
