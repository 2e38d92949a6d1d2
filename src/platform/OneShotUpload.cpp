/*
 * Serves a byte array as a read-only sequential device, where m_position counts the bytes already
 * handed to QIODevice.
 */
#include "OneShotUpload.h"

#include <cstring>

namespace platform {

OneShotUpload::OneShotUpload(QByteArray bytes, QObject *parent)
    : QIODevice(parent)
    , m_bytes(std::move(bytes))
{
    open(QIODevice::ReadOnly);
}

qint64 OneShotUpload::bytesAvailable() const
{
    // Bytes in QIODevice's own buffer have left m_bytes but not reached the reader, so they still
    // count.
    return m_bytes.size() - m_position + QIODevice::bytesAvailable();
}

bool OneShotUpload::atEnd() const
{
    return m_position >= m_bytes.size() && QIODevice::bytesAvailable() == 0;
}

bool OneShotUpload::reset()
{
    return m_position == 0 && QIODevice::bytesAvailable() == 0;
}

qint64 OneShotUpload::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_bytes.size() - m_position);
    // -1 means the body is used up.
    if (count <= 0)
        return m_position >= m_bytes.size() ? -1 : 0;
    std::memcpy(data, m_bytes.constData() + m_position, size_t(count));
    m_position += count;
    return count;
}

} // namespace platform
