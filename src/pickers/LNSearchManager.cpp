/*
 * Turns a position into a place record through a geocoder created on first use. Both overloads end
 * in the one-argument version, which numbers its request; the reply runs later and reaches
 * completionBlock only while its number is still the newest. The block stays set after a reply, so
 * a call without a completion answers to the last one given.
 */
#include "LNSearchManager.h"

#include "platform/Location.h"
#include "platform/Preferences.h"

namespace {

// Keeps a name that was not supplied (a null string) apart from one supplied empty, which stays a
// present value.
std::optional<QString> present(const QString &text)
{
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

LNSearchManager::LNSearchManager(QObject *parent)
    : QObject(parent)
{
}

platform::Location *LNSearchManager::gecoder()
{
    // The QPointer turns null if the geocoder is destroyed, so the next call makes a new one
    // instead of using a dangling pointer.
    if (!m_geocoder)
        m_geocoder = new platform::Location(this);
    return m_geocoder;
}

void LNSearchManager::startReverseGeocode(const QGeoCoordinate &location, CompletionBlock completion)
{
    completionBlock = std::move(completion);
    startReverseGeocode(location);
}

void LNSearchManager::startReverseGeocode(const QGeoCoordinate &location)
{
    // Names come back in simplified Chinese; the setting stays as it is left.
    platform::Preferences::standard().setObject(QStringLiteral("AppleLanguages"),
                                                QStringList{QStringLiteral("zh-hans")});
    // Taken before the call, so that a new request outdates an older one still under way: with 1
    // pending, a second call makes m_request 2 and reply 1 is dropped, never reaching the newer
    // completion.
    const quint64 request = ++m_request;
    gecoder()->reverseGeocodeLocation(location,
                                      [this, request](const QList<platform::Placemark> &places, const QString &error) {
                                          if (request != m_request || !completionBlock)
                                              return;
                                          if (!error.isEmpty() || places.isEmpty()) {
                                              completionBlock(std::nullopt, error);
                                              return;
                                          }
                                          const platform::Placemark &place = places.first();
                                          LNLocationGeocoder record;
                                          record.formatterAddress = present(place.name);
                                          record.province = present(place.administrativeArea);
                                          record.city = present(place.city);
                                          record.district = present(place.subLocality);
                                          record.locality = present(place.locality);
                                          completionBlock(record, QString());
                                      });
}
