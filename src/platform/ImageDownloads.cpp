#include "Images.h"

#include "Exchange.h"
#include "NetworkAccess.h"
#include "Settings.h"
#include "WebAddress.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>

// Pictures from the network: fetched through the exchange, kept on disk for a
// week and in memory for the run.
namespace platform {

namespace {

constexpr int CacheDays = 7;
// The longest a picture's download may stay silent, as a request of the
// service may; the whole download lasts at most twice it.
constexpr int SilenceMs = 30000;
int g_silenceMs = SilenceMs;

struct DownloadCache
{
    QString folder;
    QPointer<QNetworkAccessManager> manager;
};

DownloadCache &downloadCache()
{
    static DownloadCache cache;
    return cache;
}

// Stops the manager's network thread before the application starts ending.
void endManager()
{
    delete downloadCache().manager.data();
}

// One manager per data folder, so a test's private folder holds its own cache.
QNetworkAccessManager *manager()
{
    DownloadCache &cache = downloadCache();
    static const bool ends = (qAddPostRoutine(endManager), true);
    Q_UNUSED(ends);
    const QString folder = QDir(Settings::dataDir()).filePath(QStringLiteral("ImageCache"));
    if (cache.manager && cache.folder == folder)
        return cache.manager;
    delete cache.manager;
    cache.folder = folder;
    cache.manager = new QNetworkAccessManager(QCoreApplication::instance());
    auto *disk = new QNetworkDiskCache(cache.manager);
    disk->setCacheDirectory(folder);
    cache.manager->setCache(disk);
    return cache.manager;
}

// The service's image addresses rarely carry cache headers, so a fetched
// image is kept for a week whatever the server says.
void keep(QAbstractNetworkCache *cache, const Exchange::Outcome &outcome)
{
    if (!cache || outcome.body.isEmpty() || outcome.fromCache)
        return;
    QNetworkCacheMetaData meta;
    meta.setUrl(outcome.url);
    meta.setSaveToDisk(true);
    meta.setRawHeaders(outcome.headers);
    meta.setLastModified(QDateTime::currentDateTimeUtc());
    meta.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(CacheDays));
    meta.setAttributes({{QNetworkRequest::HttpStatusCodeAttribute, 200}});
    if (QIODevice *device = cache->prepare(meta)) {
        device->write(outcome.body);
        cache->insert(device);
    }
}

// The formats a picture server sends. Any other that Qt could read is no
// picture: an SVG above all, whose <image> may name a file of the device.
bool isRasterFormat(const QByteArray &format)
{
    static const QList<QByteArray> allowed = [] {
        QList<QByteArray> formats;
        const QList<QByteArray> readable = QImageReader::supportedImageFormats();
        for (const char *format : {"jpeg", "png", "gif", "webp"})
            if (readable.contains(format))
                formats << format;
        return formats;
    }();
    return allowed.contains(format);
}

constexpr qint64 MaxPicturePixels = qint64(3840) * 2160;

// Told by its bytes, whatever the server called it, and read by that
// format's reader alone.
QPixmap decodeRaster(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QPixmap();
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!isRasterFormat(format))
        return QPixmap();
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // A few kB of bytes may claim a picture of gigabytes: no picture is
    // taken larger than a 4K screen (some 32 MB of pixels).
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MaxPicturePixels)
        return QPixmap();
    return QPixmap::fromImage(reader.read());
}

// An image past the bound, from where a redirect may not lead, or in no
// raster format is a failed download: no image, and nothing kept of it.
QPixmap decode(QAbstractNetworkCache *cache, const Exchange::Outcome &outcome)
{
    const QPixmap pixmap = outcome.succeeded() ? decodeRaster(outcome.body) : QPixmap();
    if (!pixmap.isNull())
        keep(cache, outcome);
    else if (cache && outcome.answered())
        cache->remove(outcome.url); // as the manager kept it, or a build that took any format
    return pixmap;
}

// Decoded downloads kept in memory (about 8 MB of pixels), and the callers
// waiting for an address already being fetched.
struct MemoryCache
{
    QCache<QUrl, QPixmap> pixmaps{8 * 1024 * 1024};
    QHash<QUrl, QList<std::pair<QPointer<QObject>, std::function<void(const QPixmap &)>>>> waiting;
};

MemoryCache &memoryCache()
{
    static MemoryCache cache;
    return cache;
}

void deliver(const QUrl &url, const QPixmap &pixmap)
{
    MemoryCache &memory = memoryCache();
    if (!pixmap.isNull())
        memory.pixmaps.insert(url, new QPixmap(pixmap),
                              qMax<qsizetype>(1, qsizetype(pixmap.width()) * pixmap.height() * 4));
    const auto waiting = memory.waiting.take(url);
    for (const auto &[who, callback] : waiting)
        if (who && callback)
            callback(pixmap);
}

// Fetches url. Picture addresses come from replies: one the app would not
// open as a web page (a file, a resource, data, plain http elsewhere), or a
// redirect to one, is never asked by the exchange and gives no picture.
void fetch(const QUrl &url)
{
    QNetworkAccessManager *from = manager();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // A server that dribbles is never quite silent: the whole bound ends it.
    Exchange *exchange = Exchange::start(from, {.request = request}, Exchange::Limits::silenceAndTwice(g_silenceMs));
    QObject::connect(exchange, &Exchange::ended, from, [from, url](const Exchange::Outcome &outcome) {
        deliver(url, decode(from->cache(), outcome)); // cached even when nobody waits for it
    });
}

} // namespace

QPixmap Images::cached(const QUrl &url)
{
    const QPixmap *pixmap = memoryCache().pixmaps.object(url);
    return pixmap ? *pixmap : QPixmap();
}

void Images::keepInMemory(const QUrl &url, const QPixmap &pixmap)
{
    if (!pixmap.isNull() && isSafeWebAddress(url))
        memoryCache().pixmaps.insert(url, new QPixmap(pixmap),
                                     qMax<qsizetype>(1, qsizetype(pixmap.width()) * pixmap.height() * 4));
}

void Images::download(const QUrl &url, QObject *context, std::function<void(const QPixmap &)> callback)
{
    MemoryCache &memory = memoryCache();
    QPointer<QObject> target = context ? context : QCoreApplication::instance();
    // Memory holds only what a download brought, so never a refused address.
    if (const QPixmap *hit = memory.pixmaps.object(url)) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, pixmap = *hit, callback = std::move(callback)] {
                if (target && callback)
                    callback(pixmap);
            },
            Qt::QueuedConnection);
        return;
    }
    const bool inFlight = memory.waiting.contains(url);
    memory.waiting[url].append({target, std::move(callback)});
    if (!inFlight)
        fetch(url);
}

void Images::forgetCookies()
{
    NetworkAccess::forgetCookies(downloadCache().manager);
}

void Images::setSilenceLimit(int ms)
{
    g_silenceMs = ms;
}

void Images::resetCache()
{
    g_silenceMs = SilenceMs;
    DownloadCache &cache = downloadCache();
    delete cache.manager;
    cache.folder.clear();
    memoryCache().pixmaps.clear();
    memoryCache().waiting.clear();
}

} // namespace platform
