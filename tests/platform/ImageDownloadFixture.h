/*
 * Turns the asynchronous image download into a blocking call for tests, which fetch from addresses
 * on the fake service.
 */
#pragma once

#include "support/AppFixture.h"
#include "support/TestHelpers.h"

#include "platform/Images.h"

#include <QObject>
#include <QPixmap>
#include <QUrl>

// Downloads against the fake service, each test with its caches emptied after it.
class ImageDownload : public AppFixture
{
protected:
    void TearDown() override
    {
        platform::Images::resetCache();
        AppFixture::TearDown();
    }

    QPixmap fetch(const QUrl &url)
    {
        QPixmap result;
        bool done = false;
        // The callback writes to the locals above by reference; declared after them, context is
        // destroyed before them when fetch returns.
        QObject context;
        platform::Images::download(url, &context, [&](const QPixmap &pixmap) {
            result = pixmap;
            done = true;
        });
        EXPECT_TRUE(testing_support::waitUntil([&] { return done; }));
        return result;
    }

    QUrl url(const QString &path) { return QUrl(service().baseUrl() + path); }
};
