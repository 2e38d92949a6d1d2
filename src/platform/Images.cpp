#include "Images.h"

#include "Exchange.h"
#include "NetworkAccess.h"
#include "Settings.h"
#include "WebAddress.h"

#include <QCache>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtMath>

// Resources of a static library are registered by hand, outside any namespace.
static void initImageResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(images);
        return true;
    }();
    Q_UNUSED(done);
}

namespace platform {

namespace {

constexpr QSize PlaceholderSize(24, 24);
constexpr int CacheDays = 7;
// The longest a picture's download may stay silent, as a request of the
// service may; the whole download lasts at most twice it.
constexpr int SilenceMs = 30000;
int g_silenceMs = SilenceMs;

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/images/") + name;
}

qreal pixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap render(QSvgRenderer &svg)
{
    const qreal ratio = pixelRatio();
    QPixmap pixmap(svg.defaultSize() * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap placeholder()
{
    QPixmap pixmap(PlaceholderSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc7, 0xc7, 0xc7), 1));
    painter.setBrush(QColor(0xf0, 0xf0, 0xf0));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
    return pixmap;
}

QPixmap load(const QString &name)
{
    if (name.isEmpty())
        return QPixmap();
    QFile file(resourcePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Images: no image named \"%s\"", qPrintable(name));
        return placeholder();
    }
    const QByteArray bytes = file.readAll();
    QSvgRenderer svg(bytes);
    if (svg.isValid())
        return render(svg);
    QPixmap pixmap;
    return pixmap.loadFromData(bytes) ? pixmap : placeholder();
}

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

// An image past the bound, or from where a redirect may not lead, is a failed download: no image.
QPixmap decode(QAbstractNetworkCache *cache, const Exchange::Outcome &outcome)
{
    QPixmap pixmap;
    if (outcome.succeeded() && pixmap.loadFromData(outcome.body))
        keep(cache, outcome);
    return pixmap;
}

// The name each drawn picture was asked by, by its pixmap; a name holds only
// its newest drawing, so a picture drawn again (a background at its own
// size, a picture the cache shed) replaces its entry rather than adding one.
struct PictureNames
{
    QHash<qint64, QString> byPixmap;
    QHash<QString, qint64> newest;
};

PictureNames &pictureNames()
{
    static PictureNames names;
    return names;
}

void nameDrawing(const QPixmap &pixmap, const QString &name)
{
    PictureNames &names = pictureNames();
    const qint64 key = pixmap.cacheKey();
    const qint64 old = names.newest.value(name, key);
    if (old != key)
        names.byPixmap.remove(old);
    names.newest.insert(name, key);
    names.byPixmap.insert(key, name);
}

// The small pictures as drawn, for the run: Qt's pixmap cache sheds a
// quarter of itself every ten seconds the app idles, and a page opened after
// a rest drew its pictures again. Charged in kB of device pixels: all of
// them come to some 3 MB at one pixel a point, nine times that at three, so
// the bound grows with the square of the device's ratio. A page's background
// is not kept here; the view it fills keeps its own.
constexpr qreal SmallPicturesKbAtOnePixel = 4 * 1024;

QCache<QString, QPixmap> &drawnPictures()
{
    static QCache<QString, QPixmap> pictures;
    const qreal ratio = pixelRatio();
    pictures.setMaxCost(qCeil(SmallPicturesKbAtOnePixel * ratio * ratio));
    return pictures;
}

// Kept at the cost of its pixels, in kB.
void keep(const QString &key, const QPixmap &pixmap)
{
    const qint64 bytes = qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
    drawnPictures().insert(key, new QPixmap(pixmap), std::max<qint64>(1, bytes / 1024));
}

QHash<QString, qsizetype> &askedFor()
{
    static QHash<QString, qsizetype> asked;
    return asked;
}

// A page's background: a picture of a whole screen (1 MB at one pixel a
// point), not a picture a page shows in a place of its own.
constexpr qint64 LargePictureBytes = 512 * 1024;

// The size a picture's file gives, read from its first element only.
QSize declaredSize(const QString &name)
{
    static QHash<QString, QSize> known;
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    QSize size;
    QFile file(resourcePath(name));
    if (!name.isEmpty() && file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader svg(&file);
        if (svg.readNextStartElement() && svg.name() == QLatin1String("svg"))
            size = QSize(qRound(svg.attributes().value(QLatin1String("width")).toDouble()),
                         qRound(svg.attributes().value(QLatin1String("height")).toDouble()));
    }
    known.insert(name, size);
    return size;
}

} // namespace

QPixmap Images::named(const QString &name)
{
    initImageResources();
    ++askedFor()[name];
    QPixmap pixmap;
    if (const QPixmap *drawn = drawnPictures().object(name)) {
        pixmap = *drawn;
    } else {
        pixmap = load(name);
        if (!isLarge(name))
            keep(name, pixmap);
    }
    if (!pixmap.isNull())
        nameDrawing(pixmap, name);
    return pixmap;
}

bool Images::isLarge(const QString &name)
{
    initImageResources();
    const QSize size = declaredSize(name);
    return qint64(size.width()) * size.height() * 4 > LargePictureBytes;
}

QPixmap Images::filling(const QString &name, const QSize &size)
{
    if (size.isEmpty() || !isLarge(name))
        return QPixmap();
    ++askedFor()[name];
    QFile file(resourcePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QPixmap();
    QSvgRenderer svg(file.readAll());
    if (!svg.isValid())
        return QPixmap();
    const qreal ratio = pixelRatio();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    // Made from an image, an opaque background becomes an opaque pixmap,
    // which every frame copies instead of blending.
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QHash<QString, qsizetype> Images::timesAsked()
{
    return askedFor();
}

QString Images::nameOf(const QPixmap &pixmap)
{
    return pixmap.isNull() ? QString() : pictureNames().byPixmap.value(pixmap.cacheKey());
}

std::optional<Accessibility::Choice> Images::choiceShown(const QString &name)
{
    static QHash<QString, std::optional<Accessibility::Choice>> known;
    if (name.isEmpty())
        return std::nullopt;
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    initImageResources();
    std::optional<Accessibility::Choice> choice;
    QFile file(resourcePath(name));
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader svg(&file);
        if (svg.readNextStartElement()) {
            const auto role = svg.attributes().value(QLatin1String("role"));
            if (role == QLatin1String("radio") || role == QLatin1String("checkbox"))
                choice = Accessibility::Choice{
                    svg.attributes().value(QLatin1String("aria-checked")) == QLatin1String("true"),
                    role == QLatin1String("radio"),
                    svg.attributes().value(QLatin1String("aria-disabled")) != QLatin1String("true")};
        }
    }
    known.insert(name, choice);
    return choice;
}

namespace {

QString readSpokenText(const QString &name)
{
    initImageResources();
    QFile file(resourcePath(name));
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    // An image says what its control does in its title; one that shows words
    // (a drawn "登录") is read by them. A file name is never read out.
    QString title;
    QStringList words;
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const bool isTitle = svg.name() == QLatin1String("title");
        if (!isTitle && svg.name() != QLatin1String("text"))
            continue;
        const QString text = svg.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        if (isTitle && title.isEmpty())
            title = text;
        else if (!text.isEmpty())
            words << text;
    }
    return !title.isEmpty() ? title : words.join(QLatin1Char(' '));
}

} // namespace

QString Images::spokenText(const QString &name)
{
    // The app's images never change while it runs: each is read once.
    static QHash<QString, QString> known;
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    const QString text = readSpokenText(name);
    known.insert(name, text);
    return text;
}

QIcon Images::icon(const QString &name)
{
    return QIcon(named(name));
}

bool Images::contains(const QString &name)
{
    initImageResources();
    return !name.isEmpty() && QFile::exists(resourcePath(name));
}

namespace {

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
