#include "support/AppFixture.h"
#include "support/TestHelpers.h"

#include "platform/Images.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

using platform::Images;

namespace {

class NamedImage : public ::testing::TestWithParam<const char *>
{
};

TEST_P(NamedImage, IsDrawnUnderItsName)
{
    const QString name = QString::fromUtf8(GetParam());
    EXPECT_TRUE(Images::contains(name));
    const QPixmap pixmap = Images::named(name);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_NE(pixmap.toImage(), Images::named(QStringLiteral("no-such-image")).toImage());
}

// Every image the screens of the shell and the shared kit ask for.
INSTANTIATE_TEST_SUITE_P(
    AppImages, NamedImage,
    ::testing::Values("矩形 7", "ico_fanhui", "ico_catalog-0", "ico_ticket_d", "ico_hotel_d", "ico_ticket_i",
                      "ico_hotel_i", "ico_-train", "ico_help", "bac", "icon_untreated", "ico_check",
                      "light and shadow", "on the road", "和光同尘", "cloudy", "KWBadgeButton.bundle/bomb0",
                      "KWBadgeButton.bundle/bomb3", "ico_left_white_max", "icon_radio_checked",
                      "icon_radio_unchecked", "icon_zuiwandaodian", "icon_log_select", "ico_tel"));

TEST(Images, KeepTheSizeTheyWereDrawnAt)
{
    EXPECT_EQ(Images::named(QStringLiteral("ico_check")).deviceIndependentSize(), QSizeF(18, 18));
    EXPECT_EQ(Images::named(QStringLiteral("ico_catalog-0")).deviceIndependentSize(), QSizeF(22, 16));
}

TEST(Images, UnknownNameGivesAPlaceholderAndEmptyNameNone)
{
    EXPECT_FALSE(Images::contains(QStringLiteral("no-such-image")));
    EXPECT_FALSE(Images::named(QStringLiteral("no-such-image")).isNull());
    EXPECT_FALSE(Images::icon(QStringLiteral("../../etc/passwd")).isNull());
    EXPECT_TRUE(Images::named(QString()).isNull());
}

QByteArray pngBytes(const QColor &color)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ImageDownload : public AppFixture
{
protected:
    void TearDown() override
    {
        Images::resetCache();
        AppFixture::TearDown();
    }

    QPixmap fetch(const QUrl &url)
    {
        QPixmap result;
        bool done = false;
        QObject context;
        Images::download(url, &context, [&](const QPixmap &pixmap) {
            result = pixmap;
            done = true;
        });
        EXPECT_TRUE(testing_support::waitUntil([&] { return done; }));
        return result;
    }

    QUrl url(const QString &path) { return QUrl(service().baseUrl() + path); }
};

TEST_F(ImageDownload, SecondFetchIsServedFromTheDiskCache)
{
    service().serveFile(QStringLiteral("/Images/App/Logo/0061.png"), pngBytes(Qt::red), "image/png");

    const QPixmap first = fetch(url(QStringLiteral("/Images/App/Logo/0061.png")));
    ASSERT_EQ(first.size(), QSize(4, 3));
    EXPECT_EQ(first.toImage().pixelColor(0, 0), QColor(Qt::red));

    const QPixmap second = fetch(url(QStringLiteral("/Images/App/Logo/0061.png")));
    EXPECT_EQ(second.toImage(), first.toImage());
    EXPECT_EQ(service().fileRequests(QStringLiteral("/Images/App/Logo/0061.png")), 1);
}

TEST_F(ImageDownload, MissingImageGivesANullPixmap)
{
    EXPECT_TRUE(fetch(url(QStringLiteral("/Images/Img/Sys/img9.jpg"))).isNull());
}

TEST_F(ImageDownload, ContextGoneDropsTheCallback)
{
    service().serveFile(QStringLiteral("/Images/Img/Sys/img1.jpg"), pngBytes(Qt::blue), "image/png");
    bool called = false;
    auto context = std::make_unique<QObject>();
    Images::download(url(QStringLiteral("/Images/Img/Sys/img1.jpg")), context.get(),
                     [&](const QPixmap &) { called = true; });
    context.reset();

    EXPECT_TRUE(testing_support::waitUntil(
        [&] { return service().fileRequests(QStringLiteral("/Images/Img/Sys/img1.jpg")) == 1; }));
    testing_support::settle(50);
    EXPECT_FALSE(called);
}

} // namespace
