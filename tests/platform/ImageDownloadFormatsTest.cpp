#include "ImageDownloadFixture.h"

#include "platform/Settings.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QNetworkDiskCache>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

using platform::Images;

namespace {

// Tells whether anything opened a file of a folder since it was made.
class OpenWatch
{
public:
    explicit OpenWatch(const QString &folder)
        : m_fd(inotify_init1(IN_NONBLOCK))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    bool started() const { return m_fd >= 0; }
    // The names of the files opened or read, as the watch heard them.
    QStringList opened() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                names << QString::fromUtf8(event->len ? event->name : "(the folder)");
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        return names;
    }

private:
    int m_fd;
};

// A 4x3 red picture in format; Qt writes no GIF, so that one is made here.
QByteArray encoded(const char *format)
{
    if (qstrcmp(format, "gif") == 0)
        return QByteArray::fromHex("47494638396104000300800000ff00000000002c0000000004000300000204840fad00003b");
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

// A plain picture of size in format, small as bytes whatever its pixels.
QByteArray encodedOfSize(const char *format, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return QImageWriter(&buffer, format).write(image) ? bytes : QByteArray();
}

// An SVG that draws a picture of this machine: "{href}" names it.
constexpr char SvgNamingAFile[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
    R"( width="40" height="30"><image width="40" height="30" xlink:href="{href}"/></svg>)";

class PictureFormats : public ImageDownload
{
protected:
    void SetUp() override
    {
        ImageDownload::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_file = testing_support::pngFile(m_folder.path(), Qt::blue).toLocalFile();
        ASSERT_FALSE(m_file.isEmpty());
    }

    // The bytes of a case, "{path}" and "{url}" standing for the file of the test's own.
    QByteArray bytes(const QByteArray &pattern) const
    {
        QByteArray text = pattern;
        text.replace("{path}", QFile::encodeName(m_file));
        text.replace("{url}", QUrl::fromLocalFile(m_file).toEncoded());
        return text;
    }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QString m_file;
};

struct Refused
{
    const char *label;
    QByteArray bytes;
    const char *mimeType;
};

void PrintTo(const Refused &refused, std::ostream *out)
{
    *out << refused.label;
}

class NoRasterPicture : public PictureFormats, public testing::WithParamInterface<Refused>
{};

// Whatever Qt could draw besides, and whatever the server calls it, is no
// picture: nothing is read for it, and nothing of it is kept.
TEST_P(NoRasterPicture, GivesNoPictureOpensNoFileAndKeepsNothing)
{
    service().serveFile(QStringLiteral("/Images/Img/Hotel/h.png"), bytes(GetParam().bytes), GetParam().mimeType);
    const QUrl address = url(QStringLiteral("/Images/Img/Hotel/h.png"));
    const OpenWatch watch(folder());
    ASSERT_TRUE(watch.started());

    EXPECT_TRUE(fetch(address).isNull());
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_EQ(watch.opened(), QStringList());
    EXPECT_TRUE(Images::cached(address).isNull());
    EXPECT_EQ(testing_support::imageCacheFiles(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, NoRasterPicture,
    testing::Values(Refused{"SvgNamingAPath", QByteArray(SvgNamingAFile).replace("{href}", "{path}"), "image/svg+xml"},
                    Refused{"SvgNamingAFileUrlServedAsPng", QByteArray(SvgNamingAFile).replace("{href}", "{url}"),
                            "image/png"},
                    Refused{"Bitmap", encoded("bmp"), "image/bmp"}, Refused{"Words", "not a picture", "image/jpeg"},
                    Refused{"PngOfMorePixelsThanA4KScreen", encodedOfSize("png", {3841, 2160}), "image/png"}),
    [](const testing::TestParamInfo<Refused> &info) { return std::string(info.param.label); });

class RasterPicture : public PictureFormats, public testing::WithParamInterface<const char *>
{};

// A picture server's formats are drawn, kept, and drawn again from the disk.
TEST_P(RasterPicture, IsDrawnAndKeptOnDisk)
{
    const QByteArray picture = encoded(GetParam());
    if (picture.isEmpty())
        GTEST_SKIP() << "no Qt plugin writes " << GetParam();
    const QString path = QStringLiteral("/Images/Img/Hotel/h.%1").arg(QLatin1String(GetParam()));
    service().serveFile(path, picture, "application/octet-stream");
    const QUrl address = url(path);

    for (int time = 0; time < 2; ++time) {
        const QImage shown = fetch(address).toImage();
        ASSERT_EQ(shown.size(), QSize(4, 3)) << "fetch " << time;
        const QColor corner = shown.pixelColor(0, 0);
        EXPECT_GT(corner.red(), 200) << "fetch " << time;
        EXPECT_LT(corner.green() + corner.blue(), 60) << "fetch " << time;
        ASSERT_TRUE(testing_support::waitForIdleNetwork());
        EXPECT_FALSE(testing_support::imageCacheFiles().isEmpty());
        Images::resetCache(); // memory forgets it; the disk keeps it
    }
    EXPECT_EQ(service().fileRequests(path), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, RasterPicture, testing::Values("png", "jpeg", "gif", "webp"));

// An SVG a build that took any format kept on disk is no picture either: it
// is dropped, and the next download asks the server.
TEST_F(PictureFormats, AnSvgKeptOnDiskIsDroppedUnread)
{
    const QString path = QStringLiteral("/Images/Img/Hotel/kept.png");
    service().serveFile(path, testing_support::pngBytes(Qt::red), "image/png");
    const QUrl address = url(path);
    {
        QNetworkDiskCache disk;
        disk.setCacheDirectory(QDir(platform::Settings::dataDir()).filePath(QStringLiteral("ImageCache")));
        QNetworkCacheMetaData meta;
        meta.setUrl(address);
        meta.setSaveToDisk(true);
        meta.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(7));
        meta.setAttributes({{QNetworkRequest::HttpStatusCodeAttribute, 200}});
        QIODevice *device = disk.prepare(meta);
        ASSERT_NE(device, nullptr);
        device->write(bytes(QByteArray(SvgNamingAFile).replace("{href}", "{path}")));
        disk.insert(device);
    }
    const OpenWatch watch(folder());
    ASSERT_TRUE(watch.started());

    EXPECT_TRUE(fetch(address).isNull());
    EXPECT_EQ(service().fileRequests(path), 0);
    EXPECT_EQ(watch.opened(), QStringList());

    EXPECT_EQ(fetch(address).toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(service().fileRequests(path), 1);
}

} // namespace

// The largest picture taken is a 4K screen's.
TEST_F(PictureFormats, APictureOfA4KScreenIsDrawn)
{
    const QString path = QStringLiteral("/Images/Img/Hotel/wide.png");
    service().serveFile(path, encodedOfSize("png", {3840, 2160}), "image/png");
    EXPECT_EQ(fetch(url(path)).size(), QSize(3840, 2160));
}
