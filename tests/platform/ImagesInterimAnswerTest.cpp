#include "support/AppFixture.h"
#include "support/RawHttpServer.h"
#include "support/TestHelpers.h"
#include "support/Waits.h"

#include "platform/Images.h"

#include <QImage>

#include <optional>

#include <gtest/gtest.h>

using platform::Images;

namespace {

class ImagesInterimAnswer : public AppFixture
{
protected:
    void TearDown() override
    {
        Images::resetCache();
        AppFixture::TearDown();
    }
};

TEST_F(ImagesInterimAnswer, APictureAnsweredEarlyHintsFirstIsNoPictureAndKeepsNoOther)
{
    // The red picture comes after a 103, late: it is never kept, under its
    // address or the next one's.
    RawHttpServer server;
    server.queue({RawHttpServer::interim(103, "Early Hints"),
                  RawHttpServer::ok(testing_support::pngBytes(Qt::red), "image/png")});
    server.queue({RawHttpServer::ok(testing_support::pngBytes(Qt::blue), "image/png")});
    server.queue({RawHttpServer::ok(testing_support::pngBytes(Qt::green), "image/png")});
    const QUrl hinted(server.baseUrl() + "/Images/Img/Hotel/hinted.png");
    const QUrl next(server.baseUrl() + "/Images/Img/Hotel/next.png");

    const auto fetch = [](const QUrl &url) {
        std::optional<QPixmap> got;
        QObject context;
        Images::download(url, &context, [&](const QPixmap &pixmap) { got = pixmap; });
        EXPECT_TRUE(testing_support::waitUntil([&] { return got.has_value(); }));
        return got.value_or(QPixmap());
    };

    EXPECT_TRUE(fetch(hinted).isNull());
    EXPECT_TRUE(Images::cached(hinted).isNull());
    EXPECT_EQ(fetch(next).toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(Images::cached(next).toImage().pixelColor(0, 0), QColor(Qt::blue));
    // Asked again, it is asked of the server again, the disk cache holding nothing of it.
    EXPECT_EQ(fetch(hinted).toImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(server.requests().size(), 3);
}

} // namespace
