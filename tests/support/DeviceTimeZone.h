#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace testing_support {

// Puts the device (the process) in a time zone for the life of the object.
class DeviceTimeZone
{
public:
    explicit DeviceTimeZone(const char *zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~DeviceTimeZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    DeviceTimeZone(const DeviceTimeZone &) = delete;
    DeviceTimeZone &operator=(const DeviceTimeZone &) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace testing_support
