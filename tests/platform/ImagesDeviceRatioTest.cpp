#include "platform/ImageView.h"
#include "platform/Images.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

using platform::Images;

namespace {

// A phone draws at two or three device pixels a point; the suite runs at
// one. A test that must see the device's ratio runs itself again in a
// process of its own at that ratio, as QT_SCALE_FACTOR sets it at start.
bool drawsAt(int ratio)
{
    return qFuzzyCompare(qGuiApp->devicePixelRatio(), qreal(ratio));
}

void runAgainAt(int ratio)
{
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess again;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(ratio));
    again.setProcessEnvironment(environment);
    again.setProcessChannelMode(QProcess::MergedChannels);
    again.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    ASSERT_TRUE(again.waitForFinished(100000));
    const QString output = QString::fromUtf8(again.readAll());
    EXPECT_EQ(again.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
}

QStringList pictureNames()
{
    QStringList names;
    Images::contains(QStringLiteral("ico_check")); // the resources are registered with the first look-up
    QDirIterator files(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        names << files.next().mid(QStringLiteral(":/images/").size());
    return names;
}

// At three pixels a point every small picture stays drawn once for the run
// whatever backgrounds are drawn, and a background that fills a 414x896 view
// (13 MB) is drawn once for that view and kept by it.
TEST(ImagesAtAPhonesRatio, SmallPicturesStayAndABackgroundIsKeptByItsView)
{
    if (!drawsAt(3))
        return runAgainAt(3);

    QHash<QString, qint64> drawn;
    for (const QString &name : pictureNames())
        if (!Images::isLarge(name))
            drawn.insert(name, Images::named(name).cacheKey());
    ASSERT_GT(drawn.size(), 150);

    const QString background = QStringLiteral("渐变背景");
    const qsizetype asked = Images::timesAsked().value(background);
    {
        platform::ImageView view;
        view.resize(414, 896);
        view.setImageNamed(background);
        const QImage first = view.grab().toImage();
        EXPECT_EQ(first.size(), QSize(1242, 2688));
        EXPECT_EQ(view.grab().toImage(), first);
        EXPECT_EQ(Images::timesAsked().value(background), asked + 1) << "drawn again at a paint";
        view.resize(375, 603);
        EXPECT_EQ(view.grab().toImage().size(), QSize(1125, 1809));
        EXPECT_EQ(Images::timesAsked().value(background), asked + 2);
    }
    // Asked for by others, it is drawn for them and kept by nobody.
    const QPixmap filling = Images::filling(background, QSize(375, 603));
    EXPECT_NE(Images::filling(background, QSize(375, 603)).cacheKey(), filling.cacheKey());
    const QPixmap own = Images::named(background);
    EXPECT_EQ(own.size(), QSize(1125, 2001));
    EXPECT_NE(Images::named(background).cacheKey(), own.cacheKey());

    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it) {
        EXPECT_EQ(Images::named(it.key()).cacheKey(), it.value()) << "shed: " << it.key().toStdString();
        EXPECT_EQ(Images::nameOf(Images::named(it.key())), it.key());
    }
}

// At three pixels a point a view shows its background pixel for pixel, as
// it was drawn for the view, where it sits in the window.
TEST(ImagesAtAPhonesRatio, ABackgroundIsShownPixelForPixel)
{
    if (!drawsAt(3))
        return runAgainAt(3);

    QWidget page;
    page.resize(375, 667);
    platform::ImageView view(&page);
    view.setGeometry(0, 64, 375, 603);
    view.setImageNamed(QStringLiteral("渐变背景"));
    const QImage shown = page.grab(QRect(0, 64, 375, 603)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn =
        Images::filling(QStringLiteral("渐变背景"), QSize(375, 603)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(1125, 1809));
    EXPECT_EQ(shown, drawn);
}

// A picture drawn again takes its name from the drawing before: the names
// held are one a picture, however long the app runs.
TEST(Images, ANameIsHeldForItsNewestDrawingOnly)
{
    const QString background = QStringLiteral("side");
    const QPixmap first = Images::named(background);
    const QPixmap again = Images::named(background);
    ASSERT_NE(again.cacheKey(), first.cacheKey());
    EXPECT_EQ(Images::nameOf(again), background);
    EXPECT_TRUE(Images::nameOf(first).isEmpty());
}

} // namespace
