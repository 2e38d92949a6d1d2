#pragma once

#include <QByteArray>
#include <QIODevice>

namespace platform {

// A request body that can be read once. Qt's HTTP layer sends a request again
// when the connection closes before an answer; it has to rewind the body for
// that, and this body refuses, so the request fails instead of going out twice.
class OneShotUpload : public QIODevice
{
    Q_OBJECT
public:
    explicit OneShotUpload(QByteArray bytes, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;
    qint64 size() const override { return m_bytes.size(); }
    // Rewinding is possible only while nothing has been read.
    bool reset() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

} // namespace platform
