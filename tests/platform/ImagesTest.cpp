#include "ImageDownloadFixture.h"

#include "support/Memory.h"
#include "support/TestHelpers.h"

#include "platform/BoundedBody.h"
#include "platform/ImageView.h"
#include "platform/Images.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using platform::Images;

namespace {

class NamedImage : public ::testing::TestWithParam<const char *>
{};

TEST_P(NamedImage, IsDrawnUnderItsName)
{
    const QString name = QString::fromUtf8(GetParam());
    EXPECT_TRUE(Images::contains(name));
    const QPixmap pixmap = Images::named(name);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_NE(pixmap.toImage(), Images::named(QStringLiteral("no-such-image")).toImage());
}

// Every image the screens of the shell and the shared kit ask for.
INSTANTIATE_TEST_SUITE_P(AppImages, NamedImage,
                         ::testing::Values("矩形 7", "ico_fanhui", "ico_catalog-0", "ico_ticket_d", "ico_hotel_d",
                                           "ico_ticket_i", "ico_hotel_i", "ico_-train", "ico_help", "bac",
                                           "icon_untreated", "ico_check", "light and shadow", "on the road", "和光同尘",
                                           "cloudy", "KWBadgeButton.bundle/bomb0", "KWBadgeButton.bundle/bomb3",
                                           "ico_left_white_max", "icon_radio_checked", "icon_radio_unchecked",
                                           "icon_zuiwandaodian", "icon_log_select", "ico_tel"));

// Every image the sign-in, password, personal centre, personal data, document,
// mileage-card, help and about pages ask for.
INSTANTIATE_TEST_SUITE_P(
    AccountImages, NamedImage,
    ::testing::Values("icon_log_logo", "icon_logo_visitornum", "icon_logo_visitorname", "icon_logo_password", "denglu1",
                      "dengluanniudianji", "remember", "icon_log_unremeber", "icon_old_password", "icon_new_password-0",
                      "icon_queren_password", "queding", "dian_queding", "ico_user_info", "icon_lvkexinxi",
                      "ico_update_pwd", "zhuxiaoyonghu", "dian_zhuxiaoyonghu", "ico_left_white_max", "user_man",
                      "user_woman", "ico_user_name", "ico_sex", "ico_certificate", "ico_phone", "ico_email", "ico_card",
                      "ico_ent", "ico_dep", "ico_number", "ico_certificate_type", "ico_certificate_name",
                      "effective_date", "icon_certificate_delete", "icon_certificate_add", "ico_airline", "ico_service",
                      "ico_tips", "ico_contact", "ico_yijian", "ico_about", "ico_agreement"));

// The sign-in and about pages fit the logo to a frame as wide as the
// screen, so the mark and its name must sit in the middle of the image.
TEST(AccountImages, LogoIsCentredInItsImage)
{
    const QImage image = Images::named(QStringLiteral("icon_log_logo")).toImage();
    ASSERT_FALSE(image.isNull());
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left);
    const int emptyLeft = left, emptyRight = image.width() - 1 - right;
    EXPECT_LE(std::abs(emptyLeft - emptyRight), image.width() / 20) << emptyLeft << " " << emptyRight;
}

// Every image the flight search pages ask for.
INSTANTIATE_TEST_SUITE_P(FlightSearchImages, NamedImage,
                         ::testing::Values("渐变背景", "ico_fanhui", "icon_point", "ico_city_airchange",
                                           "icon_radio_checked", "icon_radio_unchecked", "abc", "def",
                                           "ico_left_white_max", "ico_right_white_max", "ico_calendar_min",
                                           "icon_mingxizhedie", "ico_data_screen", "ico_data_screen_active",
                                           "ico_date_soft", "ico_date_soft_up", "ico_date_soft_down", "ico_price_soft",
                                           "ico_price_soft_up", "ico_price_soft_down", "noinformation",
                                           "ico_dancheng_fanhui", "ico_qycheng_fanhui", "ico_fancheng_fanhui",
                                           "icon_daoda", "icon_select_baoxian-0", "icon_cangwei_jiang",
                                           "icon_cangwei_sheng", "icon_qucheng", "经停", "icon_tuigaiqian",
                                           "icon_log_unremeber", "remember"));
// Every image the order and approval lists and their filter pages ask for.
INSTANTIATE_TEST_SUITE_P(OrderImages, NamedImage,
                         ::testing::Values("暂无相关订单", "icon_yingong", "icon_yinsi", "icon_zaixianzhifu",
                                           "icon_yuejie", "icon_yufu", "icon_screentime_start", "icon_screentime_end",
                                           "icon_screenvisitor", "icon_screendestination_end-0",
                                           "icon_screendestination_start", "icon_screenairline", "ico_screenorder",
                                           "ico_screenapproval", "icon_ordernnum", "icon_ruzhuriqi", "icon_hotelcity",
                                           "icon_hotelname"));

TEST(AccountImages, RowIconsAreLineIconsOfTheUsualSize)
{
    for (const char *name : {"ico_user_info", "ico_service", "ico_agreement", "icon_logo_password", "ico_card"})
        EXPECT_EQ(Images::named(QString::fromUtf8(name)).deviceIndependentSize(), QSizeF(24, 24)) << name;
    EXPECT_EQ(Images::named(QStringLiteral("user_man")).deviceIndependentSize(), QSizeF(60, 60));
}

// Drawn once for the run: what Qt's pixmap cache sheds while the app idles
// is not drawn again by the next page.
TEST(Images, AreDrawnOnceWhateverQtsPixmapCacheSheds)
{
    const qint64 drawn = Images::named(QStringLiteral("icon_wifi_free")).cacheKey();
    QPixmapCache::clear();
    EXPECT_EQ(Images::named(QStringLiteral("icon_wifi_free")).cacheKey(), drawn);
}

TEST(Images, KeepTheSizeTheyWereDrawnAt)
{
    EXPECT_EQ(Images::named(QStringLiteral("ico_check")).deviceIndependentSize(), QSizeF(18, 18));
    EXPECT_EQ(Images::named(QStringLiteral("ico_catalog-0")).deviceIndependentSize(), QSizeF(22, 16));
}

// The flight pages' back buttons: an arrow and a white tag whose word must stand out from the tag.
TEST(FlightSearchImages, BackTagsShowTheirWord)
{
    for (const char *name :
         {"ico_dancheng_fanhui", "ico_qycheng_fanhui", "ico_fancheng_fanhui", "ico_wangfan_wangfan"}) {
        const QImage image = Images::named(QString::fromUtf8(name)).toImage();
        ASSERT_EQ(image.width() * 24, image.height() * 60) << name;
        const qreal f = image.width() / 60.0;
        int inked = 0; // pixels of the tag that are not its white
        for (int y = qRound(6 * f); y < qRound(18 * f); ++y) {
            for (int x = qRound(24 * f); x < qRound(50 * f); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 200 && qMin(c.red(), qMin(c.green(), c.blue())) < 160)
                    ++inked;
            }
        }
        EXPECT_GT(inked, int(20 * f * f)) << name;
    }
}

// A page's background fills its view drawn at the view's size, as the
// picture scaled to it looks; its own size is drawn only when asked for.
TEST(Images, ABackgroundFillsItsViewDrawnAtTheViewsSize)
{
    const QString name = QStringLiteral("渐变背景");
    ASSERT_TRUE(Images::isLarge(name));
    EXPECT_FALSE(Images::isLarge(QStringLiteral("icon_star")));
    EXPECT_TRUE(Images::filling(QStringLiteral("icon_star"), QSize(32, 22)).isNull());

    platform::ImageView view;
    view.resize(375, 603);
    view.setImageNamed(name);
    const QImage drawn = view.grab().toImage();
    EXPECT_EQ(Images::filling(name, QSize(375, 603)).deviceIndependentSize().toSize(), QSize(375, 603));
    // Opaque, it is copied by every frame rather than blended.
    EXPECT_FALSE(Images::filling(name, QSize(375, 603)).hasAlphaChannel());
    const QImage scaled =
        platform::ImageView::fitted(Images::named(name), QSize(375, 603), Qt::IgnoreAspectRatio).toImage();
    for (int y : {0, 150, 300, 450, 602}) {
        const QColor a = drawn.pixelColor(187, y), b = scaled.pixelColor(187, y);
        EXPECT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()), 6)
            << "row " << y;
    }
    EXPECT_EQ(view.image().deviceIndependentSize().toSize(), QSize(375, 667));

    // Shown in another mode, it is the picture at its own size, fitted.
    view.setContentMode(platform::ImageView::ScaleAspectFit);
    EXPECT_EQ(view.pixmap().toImage(),
              platform::ImageView::fitted(Images::named(name), QSize(375, 603), Qt::KeepAspectRatio).toImage());
}

// Drawn again at a size it drew opaque at, a background is the same
// opaque picture, at every size a page fills.
TEST(Images, ABackgroundDrawnAgainIsTheSameOpaquePicture)
{
    const QString name = QStringLiteral("渐变背景");
    for (const QSize size : {QSize(375, 603), QSize(414, 832), QSize(375, 667)}) {
        const QPixmap first = Images::filling(name, size);
        const QPixmap again = Images::filling(name, size);
        EXPECT_FALSE(first.hasAlphaChannel());
        EXPECT_FALSE(again.hasAlphaChannel());
        EXPECT_EQ(again.devicePixelRatio(), first.devicePixelRatio());
        EXPECT_EQ(again.toImage().convertToFormat(QImage::Format_ARGB32),
                  first.toImage().convertToFormat(QImage::Format_ARGB32))
            << size.width() << "x" << size.height();
    }
}

// A picture fitted for a strip of pictures (a hotel row's stars) is the very
// one an image view of that size shows: one bounded cache holds both.
TEST(Images, FittedOnceForEveryViewOfThatSize)
{
    const QPixmap star = Images::named(QStringLiteral("icon_star"));
    platform::ImageView view;
    view.setContentMode(platform::ImageView::ScaleAspectFit);
    view.resize(32, 22);
    view.setImage(star);
    const QPixmap fitted = platform::ImageView::fitted(star, QSize(32, 22), Qt::KeepAspectRatio);
    EXPECT_EQ(fitted.deviceIndependentSize().toSize(), QSize(32, 22));
    EXPECT_EQ(view.pixmap().cacheKey(), fitted.cacheKey());
    EXPECT_EQ(platform::ImageView::fitted(star, QSize(32, 22), Qt::KeepAspectRatio).cacheKey(), fitted.cacheKey());
}

// A picture's words are outlines in its file: drawing it looks no font up
// and lays no text out, which cost a list's first opening milliseconds.
TEST(Images, DrawTheirWordsFromOutlinesOfTheirOwn)
{
    ASSERT_TRUE(Images::contains(QStringLiteral("icon_log_logo")));
    QStringList read, withText;
    // Every picture, named as the app asks for it (most without a suffix).
    QDirIterator files(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        read << file.fileName();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QXmlStreamReader svg(&file);
        while (!svg.atEnd())
            if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("text"))
                withText << file.fileName();
    }
    // The pictures the build outlined from their sources are among them.
    EXPECT_TRUE(read.contains(QStringLiteral(":/images/icon_wifi_free"))
                && read.contains(QStringLiteral(":/images/经停")))
        << read.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(withText.isEmpty())
        << "words drawn from a font (the build outlines the sources of resources/picture-sources/): "
        << withText.join(QLatin1Char(' ')).toStdString();
}

TEST(Images, UnknownNameGivesAPlaceholderAndEmptyNameNone)
{
    EXPECT_FALSE(Images::contains(QStringLiteral("no-such-image")));
    EXPECT_FALSE(Images::named(QStringLiteral("no-such-image")).isNull());
    EXPECT_FALSE(Images::icon(QStringLiteral("../../etc/passwd")).isNull());
    EXPECT_TRUE(Images::named(QString()).isNull());
}

TEST_F(ImageDownload, SecondFetchIsServedFromTheDiskCache)
{
    service().serveFile(QStringLiteral("/Images/App/Logo/0061.png"), testing_support::pngBytes(Qt::red), "image/png");

    const QPixmap first = fetch(url(QStringLiteral("/Images/App/Logo/0061.png")));
    ASSERT_EQ(first.size(), QSize(4, 3));
    EXPECT_EQ(first.toImage().pixelColor(0, 0), QColor(Qt::red));

    const QPixmap second = fetch(url(QStringLiteral("/Images/App/Logo/0061.png")));
    EXPECT_EQ(second.toImage(), first.toImage());
    EXPECT_EQ(service().fileRequests(QStringLiteral("/Images/App/Logo/0061.png")), 1);
}

TEST_F(ImageDownload, CallersOfAnAddressInFlightShareItsRequestAndMemoryKeepsIt)
{
    const QUrl logo = url(QStringLiteral("/Images/Img/Air/MU.png"));
    service().serveFile(QStringLiteral("/Images/Img/Air/MU.png"), testing_support::pngBytes(Qt::green), "image/png");
    EXPECT_TRUE(Images::cached(logo).isNull());
    QObject context;
    int answers = 0;
    for (int i = 0; i < 3; ++i)
        Images::download(logo, &context, [&](const QPixmap &pixmap) { answers += pixmap.isNull() ? 0 : 1; });
    EXPECT_TRUE(testing_support::waitUntil([&] { return answers == 3; }));
    EXPECT_EQ(service().fileRequests(QStringLiteral("/Images/Img/Air/MU.png")), 1);
    EXPECT_EQ(Images::cached(logo).toImage().pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(ImageDownload, MissingImageGivesANullPixmap)
{
    EXPECT_TRUE(fetch(url(QStringLiteral("/Images/Img/Sys/img9.jpg"))).isNull());
}

class EndlessImage : public ImageDownload, public testing::WithParamInterface<const char *>
{};

TEST_P(EndlessImage, IsCutOffAtTheLimitAsNoImage)
{
    service().serveEndless(QStringLiteral("/Images/Img/Sys/endless.jpg"), "\xFF\xD8\xFF\xE0", "image/jpeg");
    service().serveRedirect(QStringLiteral("/Images/Img/Sys/moved.jpg"), url("/Images/Img/Sys/endless.jpg").toString());
    const QUrl address = url(GetParam());
    const testing_support::MemoryWatch memory;
    ASSERT_TRUE(memory.started());

    EXPECT_TRUE(fetch(address).isNull());
    EXPECT_LT(memory.peakRise(), platform::BoundedBody::kMaxBytes + testing_support::kMemorySlack);
    EXPECT_TRUE(Images::cached(address).isNull());
}

// Straight, and after a redirect: the redirect starts an exchange of its own.
INSTANTIATE_TEST_SUITE_P(Addresses, EndlessImage,
                         testing::Values("/Images/Img/Sys/endless.jpg", "/Images/Img/Sys/moved.jpg"));

TEST_F(ImageDownload, ASilentServerGivesNoImage)
{
    // The head comes at once, then a byte of the picture every 3 seconds.
    service().serveDribble(QStringLiteral("/Images/Img/Sys/silent.png"), testing_support::pngBytes(Qt::red),
                           "image/png", 3000);
    Images::setSilenceLimit(300);
    const QUrl address = url(QStringLiteral("/Images/Img/Sys/silent.png"));

    EXPECT_TRUE(fetch(address).isNull());
    EXPECT_TRUE(Images::cached(address).isNull());
}

TEST_F(ImageDownload, AServerThatDribblesIsCutAtTwiceTheSilenceLimit)
{
    // A byte every 50 ms is never silent for 400 ms, and brings the whole picture only after seconds.
    const QByteArray picture = testing_support::pngBytes(Qt::red);
    ASSERT_GT(picture.size() * 50, 3000);
    service().serveDribble(QStringLiteral("/Images/Img/Sys/dribble.png"), picture, "image/png", 50);
    Images::setSilenceLimit(400);
    const QUrl address = url(QStringLiteral("/Images/Img/Sys/dribble.png"));
    QElapsedTimer clock;
    clock.start();

    EXPECT_TRUE(fetch(address).isNull());
    EXPECT_GE(clock.elapsed(), 800);
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_TRUE(Images::cached(address).isNull());
}

TEST_F(ImageDownload, ContextGoneDropsTheCallback)
{
    service().serveFile(QStringLiteral("/Images/Img/Sys/img1.jpg"), testing_support::pngBytes(Qt::blue), "image/png");
    bool called = false;
    auto context = std::make_unique<QObject>();
    Images::download(url(QStringLiteral("/Images/Img/Sys/img1.jpg")), context.get(),
                     [&](const QPixmap &) { called = true; });
    context.reset();

    EXPECT_TRUE(testing_support::waitUntil(
        [&] { return service().fileRequests(QStringLiteral("/Images/Img/Sys/img1.jpg")) == 1; }));
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_FALSE(called);
}

// An address a picture may come from, with "{file}" standing for a real PNG
// on this machine, "{png}" for its bytes in base64 and "{port}" for the fake
// service's port; and whether the download may fetch it.
struct PictureAddress
{
    const char *label;
    const char *address;
    bool fetched;
};

void PrintTo(const PictureAddress &address, std::ostream *out)
{
    *out << address.address;
}

class PictureAddresses : public ImageDownload, public testing::WithParamInterface<PictureAddress>
{
protected:
    void SetUp() override
    {
        ImageDownload::SetUp();
        m_file = testing_support::pngFile(m_folder.path(), Qt::red);
        ASSERT_FALSE(m_file.isEmpty());
        service().serveFile(QStringLiteral("/Images/Img/Hotel/p.png"), testing_support::pngBytes(Qt::red), "image/png");
        service().serveRedirect(QStringLiteral("/Images/Img/Hotel/to-file.png"), address("{file}").toString());
        service().serveRedirect(QStringLiteral("/Images/Img/Hotel/elsewhere.png"),
                                address("http://0.0.0.0:{port}/Images/Img/Hotel/p.png").toString());
        service().serveRedirect(QStringLiteral("/Images/Img/Hotel/moved.png"),
                                address("http://127.0.0.1:{port}/Images/Img/Hotel/p.png").toString());
        service().serveRedirect(QStringLiteral("/Images/Img/Hotel/loop.png"),
                                address("http://127.0.0.1:{port}/Images/Img/Hotel/loop.png").toString());
    }

    QUrl address(const char *pattern)
    {
        QString text = QString::fromLatin1(pattern);
        text.replace(QLatin1String("{file}"), m_file.toString());
        text.replace(QLatin1String("{png}"), QString::fromLatin1(testing_support::pngBytes(Qt::red).toBase64()));
        text.replace(QLatin1String("{port}"), QString::number(service().port()));
        return QUrl(text);
    }

private:
    QTemporaryDir m_folder;
    QUrl m_file;
};

TEST_P(PictureAddresses, OnlyWebAddressesAreFetchedAndKept)
{
    const QUrl url = address(GetParam().address);
    const QPixmap pixmap = fetch(url);
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    if (GetParam().fetched) {
        EXPECT_EQ(pixmap.toImage().pixelColor(0, 0), QColor(Qt::red));
        EXPECT_FALSE(Images::cached(url).isNull());
        EXPECT_FALSE(testing_support::imageCacheFiles().isEmpty());
        return;
    }
    EXPECT_TRUE(pixmap.isNull());
    EXPECT_EQ(service().fileRequests(QStringLiteral("/Images/Img/Hotel/p.png")), 0);
    EXPECT_TRUE(Images::cached(url).isNull());
    EXPECT_EQ(testing_support::imageCacheFiles(), QStringList());
}

// 0.0.0.0 reaches this machine though it is no loopback address: what a
// download of plain http elsewhere would do is seen at the fake service.
INSTANTIATE_TEST_SUITE_P(
    Addresses, PictureAddresses,
    testing::Values(PictureAddress{"File", "{file}", false},
                    PictureAddress{"PlainHttpElsewhere", "http://0.0.0.0:{port}/Images/Img/Hotel/p.png", false},
                    PictureAddress{"Data", "data:image/png;base64,{png}", false},
                    PictureAddress{"Resource", "qrc:/images/ico_check", false},
                    PictureAddress{"Script", "javascript:alert(1)", false},
                    PictureAddress{"PlainHttpToLoopback", "http://127.0.0.1:{port}/Images/Img/Hotel/p.png", true},
                    PictureAddress{"PlainHttpToLocalhost", "http://localhost:{port}/Images/Img/Hotel/p.png", true}),
    [](const testing::TestParamInfo<PictureAddress> &info) { return std::string(info.param.label); });

// A redirect is held to the same rule as the address it leaves.
INSTANTIATE_TEST_SUITE_P(
    Redirects, PictureAddresses,
    testing::Values(PictureAddress{"ToFile", "http://127.0.0.1:{port}/Images/Img/Hotel/to-file.png", false},
                    PictureAddress{"ToPlainHttpElsewhere", "http://127.0.0.1:{port}/Images/Img/Hotel/elsewhere.png",
                                   false},
                    PictureAddress{"InALoop", "http://127.0.0.1:{port}/Images/Img/Hotel/loop.png", false},
                    PictureAddress{"ToLoopback", "http://127.0.0.1:{port}/Images/Img/Hotel/moved.png", true}),
    [](const testing::TestParamInfo<PictureAddress> &info) { return std::string(info.param.label); });

TEST_F(ImageDownload, AnHttpsAddressIsFetched)
{
    // Plain TCP stands in for a TLS server: the download reaching it is what counts.
    QTcpServer tls;
    ASSERT_TRUE(tls.listen(QHostAddress::LocalHost));
    QObject context;
    Images::download(QUrl(QStringLiteral("https://127.0.0.1:%1/Images/Img/Hotel/p.png").arg(tls.serverPort())),
                     &context, [](const QPixmap &) {});
    EXPECT_TRUE(testing_support::waitUntil([&] { return tls.hasPendingConnections(); }));
}

} // namespace
