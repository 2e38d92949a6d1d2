#include "DrawnLog.h"

#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "account/LogViewController.h"
#include "app/AppDelegate.h"
#include "app/FirstPageFonts.h"
#include "flight/search/AP_SearchController.h"
#include "hotel/search/HotelListController.h"
#include "hotel/search/HotelServices.h"
#include "net/DataBase.h"
#include "pickers/MSSCalendarViewController.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"
#include "platform/TableView.h"
#include "platform/Window.h"
#include "travellers/AP_User_NameTableViewController.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>

#include <functional>

using namespace testing_support;

namespace {

Characters keyed(const QList<platform::FontWarmUp::Text> &texts)
{
    Characters characters;
    for (const platform::FontWarmUp::Text &text : texts)
        addCharacters(characters, fontKey(platform::FontWarmUp::drawnFont(text)), text.characters);
    return characters;
}

// What was drawn and is not warmed, and fonts warmed that nothing drew.
QStringList compare(const Characters &drawn, const Characters &warmed)
{
    QStringList problems;
    for (auto at = drawn.cbegin(); at != drawn.cend(); ++at) {
        if (!warmed.contains(at.key())) {
            problems << QStringLiteral("drawn, not warmed: %1").arg(at.key());
            continue;
        }
        QString missing;
        for (QChar c : at.value())
            if (!warmed.value(at.key()).contains(c))
                missing += c;
        if (!missing.isEmpty())
            problems << QStringLiteral("%1 draws \"%2\", not warmed").arg(at.key(), missing);
    }
    for (auto at = warmed.cbegin(); at != warmed.cend(); ++at)
        if (!drawn.contains(at.key()))
            problems << QStringLiteral("warmed, drawn by no first page: %1").arg(at.key());
    return problems;
}

class FirstPagesFontsTest : public SampleServiceScreenTest
{
protected:
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        platform::Clock::setFixedNow(QDateTime(QDate(2027, 1, 5), QTime(9, 0)));
    }
    void TearDown() override
    {
        platform::Clock::reset();
        SampleServiceScreenTest::TearDown();
    }

    // A search page from home, and each of its pickers in turn.
    void walkSearch(platform::NavigationController *home, const char *tile, const QStringList &pickers)
    {
        QWidget *window = home->view()->window();
        ASSERT_TRUE(tapNamed(window, tile)) << tile;
        ASSERT_TRUE(waitUntil([&] { return home->viewControllers().size() == 2; })) << tile;
        waitForIdleNetwork();
        takeWhatIsDrawn(window, drawn);
        for (const QString &picker : pickers) {
            ASSERT_TRUE(tapNamed(home->topViewController()->view(), picker)) << tile << " " << picker.toStdString();
            ASSERT_TRUE(waitUntil([&] { return home->viewControllers().size() == 3; }))
                << tile << " " << picker.toStdString();
            // The stay calendar's months are made in the background.
            if (auto *calendar = qobject_cast<MSSCalendarViewController *>(home->topViewController())) {
                ASSERT_TRUE(waitUntil([&] { return calendar->isLoaded(); }));
            }
            waitForIdleNetwork();
            takeWhatIsDrawn(window, drawn);
            home->popViewControllerAnimated(false);
            ASSERT_TRUE(waitUntil([&] { return home->viewControllers().size() == 2; }));
        }
        home->popToRootViewControllerAnimated(false);
        ASSERT_TRUE(waitUntil([&] { return home->viewControllers().size() == 1; }));
    }

    // A list from home: its opener tapped, the page's first rows drawn.
    template <class List>
    void walkList(platform::NavigationController *home, const std::function<void()> &open,
                  const std::function<bool(List *)> &filled)
    {
        QWidget *window = home->view()->window();
        open();
        List *list = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            list = qobject_cast<List *>(home->topViewController());
            return list && filled(list);
        })) << home->topViewController()->metaObject()->className();
        waitForIdleNetwork();
        takeWhatIsDrawn(window, drawn);
        home->popToRootViewControllerAnimated(false);
        ASSERT_TRUE(waitUntil([&] { return home->viewControllers().size() == 1; }));
    }

    DrawnLog drawn;
};

// A run on a font set of the tests' own (walk/fonts/) has the fonts it names:
// else it would walk the machine's own again.
TEST_F(FirstPagesFontsTest, RunsOnTheFontSetItNames)
{
    const QString set = qEnvironmentVariable("CORPTRAVEL_FONT_SET");
    if (set.isEmpty())
        GTEST_SKIP() << "on the machine's own fonts";
    const QString system = QFontInfo(QApplication::font()).family();
    QSet<QString> faces;
    qsizetype named = 0;
    for (const platform::FontWarmUp::Text &text : app::firstPageTexts())
        if (!text.family.isEmpty()) {
            faces.insert(QFontInfo(platform::FontWarmUp::drawnFont(text)).family());
            ++named;
        }
    if (set == QLatin1String("without-urw")) {
        EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Nimbus Sans")));
    } else if (set == QLatin1String("names-apart")) {
        EXPECT_EQ(faces.size(), named) << "a family named shares a face with another";
        EXPECT_FALSE(faces.contains(system)) << "a family named is drawn in the system font's face";
    } else {
        FAIL() << "no font set " << set.toStdString();
    }
}

// The warm-up's fonts are those the first pages draw, each with what they
// draw in it.
TEST_F(FirstPagesFontsTest, TheWarmUpHoldsWhatTheFirstPagesDraw)
{
    const QStringList namedBefore = platform::Fonts::namedFamilies();
    show(new LogViewController);
    takeWhatIsDrawn(window.get(), drawn);

    AppDelegate::installRoutes();
    AppDelegate delegate;
    delegate.appTabar();
    delegate.window()->makeKeyAndVisible();
    waitForIdleNetwork();
    takeWhatIsDrawn(delegate.window(), drawn);
    delegate.openLfVC();
    waitForIdleNetwork();
    takeWhatIsDrawn(delegate.window(), drawn);
    delegate.closeLfVc();
    runQueued(); // animations are off: the menu is closed once its queued work ran

    auto *home = qobject_cast<platform::NavigationController *>(delegate.rootViewController()->viewControllers().at(0));
    ASSERT_NE(home, nullptr);
    walkSearch(home, "国内机票", {"出发城市", "出发日期"});
    walkSearch(home, "国内酒店", {"城市", "日期"});
    walkSearch(home, "火车票", {"出发站", "出发日期"});

    const QStringList texts = compare(drawn.texts, keyed(app::firstPageTexts()));
    EXPECT_TRUE(texts.isEmpty()) << texts.join(QLatin1Char('\n')).toStdString();

    // The families asked for by name: those first asked now are looked up
    // by the warm-up, and each it looks up has been asked for (by these
    // pages, when they are the first of the process).
    const QStringList named = platform::Fonts::namedFamilies();
    QStringList warmedFamilies;
    for (const platform::FontWarmUp::Text &text : app::firstPageTexts())
        if (!text.family.isEmpty())
            warmedFamilies << text.family;
    for (const QString &family : named) {
        if (!namedBefore.contains(family)) {
            EXPECT_TRUE(warmedFamilies.contains(family)) << "named, not looked up: " << family.toStdString();
        }
    }
    for (const QString &family : warmedFamilies)
        EXPECT_TRUE(named.contains(family)) << "looked up, named by no first page: " << family.toStdString();
}

// A picture held for the run costs its pixels; a page's background (some
// 1 MB) is left to the page.
constexpr qint64 SmallPictureBytes = 64 * 1024;

// The lists a search or a tab opens draw their fixed texts in fonts of
// their own: each is warmed, with those texts' characters, and each warmed
// for them is drawn by them. Their data (names, places, times) is not: a
// character warmed costs memory for the whole run. Their small pictures,
// and the searches', are drawn ahead.
TEST_F(FirstPagesFontsTest, TheWarmUpHoldsTheFontsAndPicturesTheListsDraw)
{
    // The hotel-city table the launch page keeps, for the hotel search.
    QFile file(QStringLiteral(SAMPLE_DATA_DIR "/HotelApp/Hotel_City.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    DataBase().senderWithKeepCatalogue("HotelCity_Name.plist",
                                       QJsonDocument::fromJson(file.readAll())
                                           .object()["RET"]
                                           .toObject()["SYS_HOTEL_GEOLIST"]
                                           .toArray()
                                           .toVariantList());
    AppDelegate::installRoutes();
    AppDelegate delegate;
    delegate.appTabar();
    delegate.window()->makeKeyAndVisible();
    waitForIdleNetwork();
    auto *home = qobject_cast<platform::NavigationController *>(delegate.rootViewController()->viewControllers().at(0));
    ASSERT_NE(home, nullptr);
    QWidget *shown = delegate.window();
    const QHash<QString, qsizetype> askedBefore = platform::Images::timesAsked();

    const auto search = [&](const char *tile, const QStringList &taps) {
        return [=] {
            ASSERT_TRUE(tapNamed(shown, tile)) << tile;
            ASSERT_TRUE(waitUntil([&] { return home->viewControllers().size() == 2; })) << tile;
            waitForIdleNetwork();
            for (const QString &name : taps)
                ASSERT_TRUE(tapNamed(home->topViewController()->view(), name)) << name.toStdString();
        };
    };
    walkList<AP_SearchController>(home, search("国内机票", {"搜   索"}), [](AP_SearchController *list) {
        return list->SearchTableView->numberOfSections() > 0;
    });
    walkList<HotelListController>(home, search("国内酒店", {"因公", "查      询"}), [](HotelListController *list) {
        auto *table = list->view()->findChild<platform::TableView *>(QStringLiteral("tableView"));
        return table && table->numberOfRowsInSection(0) > 0;
    });
    delegate.rootViewController()->setSelectedIndex(2);
    waitForIdleNetwork();
    takeWhatIsDrawn(shown, drawn);
    // Over the fill-in page, without the tabs.
    auto *travellers = new AP_User_NameTableViewController;
    travellers->titleName = QStringLiteral("请选择乘机人");
    show(travellers);
    ASSERT_TRUE(
        waitUntil([&] { return travellers->tableView && travellers->tableView->numberOfRowsInSection(0) > 0; }));
    waitForIdleNetwork();
    takeWhatIsDrawn(window.get(), drawn);

    // The small pictures the searches and lists are the first to ask for
    // are drawn ahead, and each drawn ahead is asked for by them.
    const QHash<QString, qsizetype> asked = platform::Images::timesAsked();
    const QStringList ahead = app::firstPagePictures();
    for (auto at = asked.cbegin(); at != asked.cend(); ++at) {
        if (askedBefore.contains(at.key()) || at.key().isEmpty())
            continue;
        const QPixmap picture = platform::Images::named(at.key());
        const bool small = qint64(picture.width()) * picture.height() * 4 <= SmallPictureBytes;
        EXPECT_TRUE(!small || ahead.contains(at.key())) << "drawn, not ahead: " << at.key().toStdString();
        EXPECT_TRUE(small || !ahead.contains(at.key())) << "large, drawn ahead: " << at.key().toStdString();
    }
    // Which facility marks a hotel row draws is the hotel's: each may be.
    QStringList facilities;
    for (const hotel::HotelService &service : hotel::HotelServices::all())
        facilities << service.icon;
    for (const QString &picture : ahead)
        EXPECT_TRUE(facilities.contains(picture) || asked.value(picture) > askedBefore.value(picture))
            << "ahead, asked by no list: " << picture.toStdString();

    const Characters warmed = keyed(app::firstPageTexts());
    const Characters forLists = keyed(app::listPageTexts());
    for (auto at = drawn.texts.cbegin(); at != drawn.texts.cend(); ++at)
        EXPECT_TRUE(warmed.contains(at.key()) || forLists.contains(at.key()))
            << "drawn, not warmed: " << at.key().toStdString();
    // And no character of their own but ASCII: another would hold pages of
    // a font file for the whole run.
    QSet<QChar> readFromTheFile;
    for (const QSet<QChar> &characters : warmed)
        readFromTheFile.unite(characters);
    for (auto at = forLists.cbegin(); at != forLists.cend(); ++at) {
        QString own;
        for (QChar c : at.value())
            if (c.unicode() > 0x7f && !readFromTheFile.contains(c))
                own += c;
        EXPECT_TRUE(own.isEmpty()) << at.key().toStdString() << " warms \"" << own.toStdString()
                                   << "\", which no first page warms";
        QString undrawn;
        for (QChar c : at.value())
            if (!drawn.texts.value(at.key()).contains(c))
                undrawn += c;
        EXPECT_TRUE(drawn.texts.contains(at.key())) << "warmed, drawn by no list: " << at.key().toStdString();
        EXPECT_TRUE(undrawn.isEmpty()) << at.key().toStdString() << " warms \"" << undrawn.toStdString()
                                       << "\", drawn by no list";
    }
}

} // namespace
