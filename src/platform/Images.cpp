#include "Images.h"

#include "PictureIcon.h"

#include <QCache>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtMath>

#include <optional>
#include <utility>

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

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/images/") + name;
}

qreal pixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// Drawn into `pixels` device pixels, at `ratio` of them a point.
QPixmap render(QSvgRenderer &svg, const QSize &pixels, qreal ratio)
{
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap render(QSvgRenderer &svg)
{
    const qreal ratio = pixelRatio();
    return render(svg, svg.defaultSize() * ratio, ratio);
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

// Whether a background drew opaque at that many pixels, for the few sizes
// the pages fill: drawn again, it is made opaque without looking at each of
// its pixels for transparency (some millions at a phone's ratio).
QHash<std::pair<QString, QSize>, bool> &drawsOpaque()
{
    static QHash<std::pair<QString, QSize>, bool> known;
    if (known.size() > 64) // screens and pages of every kind
        known.clear();
    return known;
}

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
    // which every frame copies instead of blending. Opaque premultiplied
    // pixels are opaque ones as they are.
    QHash<std::pair<QString, QSize>, bool> &opaque = drawsOpaque();
    const std::pair known{name, image.size()};
    const std::optional<bool> wasOpaque =
        opaque.contains(known) ? std::optional<bool>(opaque.value(known)) : std::nullopt;
    if (wasOpaque.value_or(false))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    if (!wasOpaque)
        opaque.insert(known, !pixmap.hasAlphaChannel());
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

namespace {

// The named picture drawn from its file into `pixels` device pixels, at
// `ratio` of them a point, kept with the small pictures; null for one that
// is no drawing of its own (a placeholder).
QPixmap drawnAt(const QString &name, const QSize &pixels, qreal ratio)
{
    const QString key = QStringLiteral("%1@%2x%3").arg(name).arg(pixels.width()).arg(pixels.height());
    if (const QPixmap *known = drawnPictures().object(key))
        return *known;
    QFile file(resourcePath(name));
    QSvgRenderer svg;
    if (pixels.isEmpty() || !file.open(QIODevice::ReadOnly) || !svg.load(file.readAll()))
        return QPixmap();
    const QPixmap pixmap = render(svg, pixels, ratio);
    keep(key, pixmap);
    return pixmap;
}

} // namespace

QIcon Images::icon(const QString &name)
{
    const QPixmap own = named(name);
    if (own.isNull())
        return QIcon();
    return pictureIcon(own, [name](const QSize &pixels, qreal ratio) { return drawnAt(name, pixels, ratio); });
}

bool Images::contains(const QString &name)
{
    initImageResources();
    return !name.isEmpty() && QFile::exists(resourcePath(name));
}

} // namespace platform
