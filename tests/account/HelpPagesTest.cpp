/*
 * Checks the help menu and the web pages behind it on a fake service that serves small files, each
 * naming its own path as its text. A test opens a page on a stack, taps a row or a segment, and
 * waits until the web view holds the expected address and text. A failed download also ends at the
 * requested address, but with empty text, so the two are checked together wherever the difference
 * counts. The later tests cover limits of time and size, redirects, and which links a view lets
 * through.
 */
#include "support/AccessibilityAudit.h"
#include "support/Memory.h"
#include "support/PageTabs.h"
#include "support/ScreenTest.h"

#include "account/AboutViewController.h"
#include "account/AgreementViewController.h"
#include "account/CustomerViewController.h"
#include "account/HelpPageLoader.h"
#include "account/HelpViewController.h"
#include "account/SegmentBar.h"
#include "account/contactViewController.h"
#include "account/travelViewController.h"

#include "platform/BoundedBody.h"
#include "platform/Dialler.h"
#include "platform/Settings.h"

#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

class HelpPagesTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::Settings::set("tipsFolder", "/m/tipshelp/");
        // help_train.htm exists in two folders, one for the page shown on opening and one for the
        // train segment; the path in the text tells them apart.
        for (const char *page :
             {"/m/help/help_train.htm", "/m/help/help_agreement.htm", "/m/tipshelp/help_ticket.htm",
              "/m/tipshelp/help_train.htm", "/m/tipshelp/help_hotel.htm", "/m/tipshelp/help_taxi.htm"})
            service().serveFile(page, QByteArray("<p>") + page + "</p>", "text/html; charset=utf-8");
    }

    void TearDown() override
    {
        // The limit is static and outlives the test, so a test that shortens it would otherwise
        // shorten it for those that follow.
        HelpPageLoader::setTimeLimitMs(HelpPageLoader::DefaultTimeLimitMs);
        ScreenTest::TearDown();
    }

    // Every help page is pushed onto a stack that holds the page before it.
    template <class Page>
    Page *open(Page *page)
    {
        show(new platform::ViewController);
        return push(page);
    }

    // Turns a path into the full address on the fake service, whose base address is asked for at
    // run time.
    QUrl address(const QString &path) { return QUrl(service().baseUrl() + path); }

    // The address alone is no proof of success, since a failed download ends at the same address
    // with no text.
    static bool shows(platform::WebView *view, const QUrl &url)
    {
        return view->url() == url && view->html() == "<p>" + url.path() + "</p>";
    }
};

struct MenuRow
{
    int section, row;
    const char *page;
};

class HelpMenuRows : public HelpPagesTest, public testing::WithParamInterface<MenuRow>
{};

TEST_P(HelpMenuRows, deselectAndPushTheirPage)
{
    auto *menu = open(new HelpViewController);
    EXPECT_EQ(menu->title(), "帮助");
    const platform::IndexPath path{GetParam().section, GetParam().row};
    // The table has no cell to click until it has laid out its rows, hence the wait before the
    // mouse event.
    ASSERT_TRUE(waitUntil([&] { return menu->helpTabelView->cellForRowAtIndexPath(path) != nullptr; }));
    QTest::mouseClick(menu->helpTabelView->cellForRowAtIndexPath(path), Qt::LeftButton);

    ASSERT_NE(topPage(), menu);
    // Compared by class name, so that a table row can name its page as a plain string.
    EXPECT_STREQ(topPage()->metaObject()->className(), GetParam().page);
    // The row must not still be selected when the user comes back to the menu.
    EXPECT_FALSE(menu->helpTabelView->indexPathForSelectedRow().has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, HelpMenuRows,
                         testing::Values(MenuRow{0, 0, "CustomerViewController"}, MenuRow{0, 1, "travelViewController"},
                                         MenuRow{0, 2, "contactViewController"},
                                         MenuRow{1, 0, "FeedbackViewController"}, MenuRow{1, 1, "AboutViewController"}),
                         [](const auto &info) { return std::string(info.param.page); });

TEST_F(HelpPagesTest, customerServiceAndContactLoadTheirAddressesUnderOneTitle)
{
    auto *customer = open(new CustomerViewController);
    EXPECT_EQ(customer->title(), "客服中心");
    // No text is expected here: SetUp() serves no file for these two addresses, and the view has
    // its address as soon as the page is pushed.
    EXPECT_EQ(customer->CustomerWebView->url(), address("/m/help/help_service.htm"));

    auto *contact = open(new contactViewController);
    EXPECT_EQ(contact->title(), "客服中心");
    EXPECT_EQ(contact->CustomerWebView->url(), address("/m/help/help_contact.htm"));
}

TEST_F(HelpPagesTest, termsShowTheDownloadedTextAtTheirOwnAddress)
{
    auto *terms = open(new AgreementViewController);

    EXPECT_EQ(terms->title(), "协议条款");
    EXPECT_TRUE(waitUntil([&] { return shows(terms->AgreeMentWebView, address("/m/help/help_agreement.htm")); }));
}

TEST_F(HelpPagesTest, travelTipsFollowTheSegments)
{
    auto *tips = open(new travelViewController);
    EXPECT_EQ(tips->segmentBar()->selectedSegmentIndex(), 0);
    // On opening, the first segment is selected but the page shown is the train page from the
    // other folder. The ticket page comes with a tap on segment 0, so a tap on the segment already
    // selected must still load.
    ASSERT_TRUE(waitUntil([&] { return shows(tips->traveWebView, address("/m/help/help_train.htm")); }));

    const std::pair<int, const char *> segments[] = {
        {0, "/m/tipshelp/help_ticket.htm"},
        {1, "/m/tipshelp/help_train.htm"},
        {2, "/m/tipshelp/help_hotel.htm"},
        {3, "/m/tipshelp/help_taxi.htm"},
    };
    for (const auto &[index, path] : segments) {
        tap(tips->segmentBar()->segment(index));
        EXPECT_EQ(tips->segmentBar()->selectedSegmentIndex(), index);
        EXPECT_TRUE(waitUntil([&] { return shows(tips->traveWebView, address(path)); })) << path;
    }
}

// A reader hears the segments as page tabs of one list, the chosen one selected.
TEST_F(HelpPagesTest, travelTipsSegmentsReadAsPageTabsTheChosenOneSelected)
{
    auto *tips = open(new travelViewController);
    const QStringList titles{"机票", "火车票", "酒店", "租车"};
    const auto selectedSegment = [&] { return selectedPageTabs(tips->view(), titles); };
    EXPECT_EQ(selectedSegment(), QStringList{"机票"});
    EXPECT_EQ(accessibilityProblems(navigation->view()), QStringList());

    // "租车" comes twice in a row: a second tap on the chosen segment must leave it selected, not
    // switch it off.
    for (const QString &title : QStringList{"酒店", "租车", "租车", "机票"}) {
        ASSERT_TRUE(tapNamed(tips->view(), title));
        EXPECT_EQ(selectedSegment(), QStringList{title});
    }
}

TEST_F(HelpPagesTest, travelTipsFolderIsASetting)
{
    // Without a closing slash, unlike the folder from SetUp(): "/tips" must still give
    // "/tips/help_taxi.htm", with a slash put between folder and file.
    platform::Settings::set("tipsFolder", "/tips");
    auto *tips = open(new travelViewController);
    tap(tips->segmentBar()->segment(3));

    EXPECT_TRUE(waitUntil([&] { return tips->traveWebView->url() == address("/tips/help_taxi.htm"); }));
}

TEST_F(HelpPagesTest, aFailedDownloadShowsAnEmptyPage)
{
    platform::Settings::set("tipsFolder", "/missing/");
    auto *tips = open(new travelViewController);
    tap(tips->segmentBar()->segment(2));

    // The view has no address while a page is loading, so the address coming back marks the end of
    // the download, failed or not. Waiting with shows() would time out here, since there is no
    // text to match.
    ASSERT_TRUE(waitUntil([&] { return tips->traveWebView->url() == address("/missing/help_hotel.htm"); }));
    EXPECT_EQ(tips->traveWebView->html(), "");
}

TEST_F(HelpPagesTest, aPageThatNeverEndsIsCutOffAtTheLimitAndShowsAnEmptyPage)
{
    service().serveEndless("/m/tipshelp/help_hotel.htm", "<p>", "text/html; charset=utf-8");
    auto *tips = open(new travelViewController);
    // The first page has to be in before memory is measured, or its own loading would count
    // towards the rise.
    ASSERT_TRUE(waitUntil([&] { return shows(tips->traveWebView, address("/m/help/help_train.htm")); }));
    const testing_support::MemoryWatch memory;
    ASSERT_TRUE(memory.started());
    tap(tips->segmentBar()->segment(2));

    // The longer wait leaves time for the endless body to reach the limit.
    ASSERT_TRUE(waitUntil([&] { return tips->traveWebView->url() == address("/m/tipshelp/help_hotel.htm"); }, 10000));
    EXPECT_EQ(tips->traveWebView->html(), "");
    // The rise may come to one full body at the limit plus slack; a download that kept collecting
    // past the limit would exceed it.
    EXPECT_LT(memory.peakRise(), platform::BoundedBody::kMaxBytes + testing_support::kMemorySlack);
}

// Another tab's page is on its way: the text of the tab before is not left
// drawn under the new tab while it comes.
TEST_F(HelpPagesTest, anotherTabsPageClearsTheShownTextAtOnce)
{
    // These 33 bytes at 20 ms each take about 0.66 s, long enough to look at the view while the
    // page is still coming. The text has the form shows() expects, so the end of the load can be
    // checked as well.
    const QByteArray hotel = "<p>/m/tipshelp/help_hotel.htm</p>";
    service().serveDribble("/m/tipshelp/help_hotel.htm", hotel, "text/html; charset=utf-8", 20);
    auto *tips = open(new travelViewController);
    ASSERT_TRUE(waitUntil([&] { return shows(tips->traveWebView, address("/m/help/help_train.htm")); }));

    ASSERT_TRUE(tapNamed(tips->view(), "酒店"));
    // Read straight after the tap, without a wait: the clearing must happen in the tap itself and
    // not when the reply comes.
    EXPECT_EQ(tips->traveWebView->html(), "");
    EXPECT_EQ(tips->traveWebView->url(), QUrl());

    EXPECT_TRUE(waitUntil([&] { return shows(tips->traveWebView, address("/m/tipshelp/help_hotel.htm")); }));
}

// One way for the hotel page to fail, given as a function that prepares the service before the
// tips page is opened.
struct FailedPage
{
    const char *name;
    // Serves the hotel tab's page so that its download fails.
    void (*serve)(FakeService &service);
};

class HelpPageFailures : public HelpPagesTest, public testing::WithParamInterface<FailedPage>
{};

// Whatever way the page fails, the view ends at its address with nothing
// shown, neither the failed page nor the one before.
TEST_P(HelpPageFailures, leaveThePageEmpty)
{
    // One second in place of the default keeps the dribbling row short; TearDown() puts the
    // default back.
    HelpPageLoader::setTimeLimitMs(1000);
    GetParam().serve(service());
    auto *tips = open(new travelViewController);
    // The train page must be visible first, otherwise an empty view at the end would not show that
    // its text was removed.
    ASSERT_TRUE(waitUntil([&] { return shows(tips->traveWebView, address("/m/help/help_train.htm")); }));

    ASSERT_TRUE(tapNamed(tips->view(), "酒店"));
    ASSERT_TRUE(waitUntil([&] { return tips->traveWebView->url() == address("/m/tipshelp/help_hotel.htm"); }, 10000));
    EXPECT_EQ(tips->traveWebView->html(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, HelpPageFailures,
                         testing::Values(
                             // Sent on to a page that is not there: 404.
                             FailedPage{"missing",
                                        [](FakeService &service) {
                                            service.serveRedirect("/m/tipshelp/help_hotel.htm",
                                                                  service.baseUrl() + "/m/nowhere.htm");
                                        }},
                             // A byte every 100 ms is never a silence, and the whole page would
                             // take 40 s: it ends at the time limit all the same.
                             FailedPage{"dribbling",
                                        [](FakeService &service) {
                                            service.serveDribble("/m/tipshelp/help_hotel.htm", QByteArray(400, 'x'),
                                                                 "text/html; charset=utf-8", 100);
                                        }}),
                         [](const auto &info) { return std::string(info.param.name); });

// 0.0.0.0 reaches this machine though it is no loopback address: a page
// asked for there in clear would be seen at the fake service.
TEST_F(HelpPagesTest, aRedirectIsFollowedOnlyWithinTheWebPageRule)
{
    // The same port as the fake service, so a request that did follow the redirect would arrive
    // there and be counted.
    const QString elsewhere = QStringLiteral("http://0.0.0.0:%1/m/tipshelp/help_taxi.htm").arg(service().port());
    const QString loopback = QStringLiteral("http://127.0.0.1:%1/m/tipshelp/help_ticket.htm").arg(service().port());
    service().serveRedirect("/m/tipshelp/help_hotel.htm", elsewhere);
    service().serveRedirect("/m/tipshelp/help_train.htm", loopback);
    auto *tips = open(new travelViewController);

    tap(tips->segmentBar()->segment(2));
    ASSERT_TRUE(waitUntil([&] { return tips->traveWebView->url() == address("/m/tipshelp/help_hotel.htm"); }));
    EXPECT_EQ(tips->traveWebView->html(), "");
    // The empty view would look the same after a request that went out and failed; the count shows
    // that none was made.
    EXPECT_EQ(service().fileRequests("/m/tipshelp/help_taxi.htm"), 0);

    tap(tips->segmentBar()->segment(1));
    ASSERT_TRUE(waitUntil([&] { return tips->traveWebView->url() == address("/m/tipshelp/help_train.htm"); }));
    // An allowed redirect gives the text of its target, the ticket page, while the view keeps the
    // address that was asked for, the train page.
    EXPECT_EQ(tips->traveWebView->html(), "<p>/m/tipshelp/help_ticket.htm</p>");
}

// The pages are the service's: what follows from them is a web page, or a
// telephone number for the dialler, and nothing else.
TEST_F(HelpPagesTest, everyHelpViewOpensOnlyWebPages)
{
    QStringList dialled;
    // Collects the numbers in a list, so that the test can compare what was passed to the dialler.
    platform::Dialler::setHandler([&](const QString &address) { dialled << address; });
    const std::pair<const char *, platform::WebView *> views[] = {
        {"travel tips", open(new travelViewController)->traveWebView},
        {"terms", open(new AgreementViewController)->AgreeMentWebView},
        {"customer service", open(new CustomerViewController)->CustomerWebView},
        {"contact", open(new contactViewController)->CustomerWebView},
    };
    for (const auto &[name, web] : views) {
        EXPECT_TRUE(web->navigationRequested(QUrl("https://help.example.com/m/help/more.htm"))) << name;
        // This address is plain http, let through because it is on loopback; the http address of
        // another host is refused below.
        EXPECT_TRUE(web->navigationRequested(address("/m/help/help_contact.htm"))) << name;
        // The text a page shows opens as a data: document of the app's own asking.
        EXPECT_TRUE(web->navigationRequested(QUrl("data:text/html;charset=UTF-8,%3Cp%3E"), true)) << name;
        // The data: scheme is refused here though it passed above: without the second argument the
        // request counts as coming from the page.
        for (const char *refused :
             {"http://help.example.com/m/help/more.htm", "file:///etc/passwd", "data:text/html,x", "javascript:x"})
            EXPECT_FALSE(web->navigationRequested(QUrl(refused))) << name << " " << refused;
        // False means that the view itself does not navigate; the number has gone to the dialler
        // all the same.
        EXPECT_FALSE(web->navigationRequested(QUrl("tel:400-800-1234"))) << name;
    }
    // One entry for each of the four views, with the hyphens taken out: "tel:400-800-1234" is
    // dialled as "tel:4008001234".
    EXPECT_EQ(dialled, QStringList(4, "tel:4008001234"));
}

TEST_F(HelpPagesTest, aboutLeadsToTheTerms)
{
    auto *about = open(new AboutViewController);
    EXPECT_EQ(about->title(), "关于");
    QTest::mouseClick(about->AboutViewTabelView->cellForRowAtIndexPath({0, 0}), Qt::LeftButton);

    // The cast gives null for a page of another class, so this checks which page was opened and
    // not just that one was.
    EXPECT_NE(qobject_cast<AgreementViewController *>(topPage()), nullptr);
}

} // namespace
