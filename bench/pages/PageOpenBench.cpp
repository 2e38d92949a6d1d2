// How long each page takes to open, the first time included: the side menu,
// the single-date calendar at 365 days, the stay calendar, the city picker
// with 3,500 names, the flight list at 500 flights, the fill-in page, the
// hotel list, the traveller picker and the orders tab. Each page is opened in
// a fresh process of its own (so that what a first opening pays is not paid
// by another page before it), over the main interface signed in against the
// sample service in process; the time runs from the tap's call until the
// page has been painted, animations off (the hotel list and the traveller
// picker until their rows are painted; the flight list until painted with its
// request sent, and then until its 500 rows are). The service answers on the
// main thread, so the replies of the pages' own requests (and the hotel rows'
// pictures) are made before the tap and served as made: a row holds the
// page's work alone, and what the service still answered while timed is
// named on stderr. Then the page is closed and opened again a few times. The
// machine is shared, so both the wall time and the main thread's processor
// time are given, medians of several processes.
// The stay calendar, whose months come in steps, also gives the wall time
// until its first days are painted; and it is opened once more as a tap
// opens it, sliding in, timed until its first frame (the slide's first step)
// and until its days are on screen.
//
//   corptravel-open-bench [processes per page]     all pages, with the table
//   corptravel-open-bench --page NAME              one process: "first again"
//   --scale RATIO (either form)                    at RATIO device pixels a point
//
// A phone draws at 2 or 3 device pixels a point; `--scale` (or
// QT_SCALE_FACTOR, which it sets for the pages' processes too) runs the pages
// at such a ratio, and the table says the ratio it ran at.
//
// CORPTRAVEL_BENCH_REST_MS sets how long home rests before the first tap
// (1500 by default): a person may look at it for a minute, while the process
// idles and its caches age.
#include "support/CityTable.h"
#include "support/Flights.h"

#include "app/AppDelegate.h"
#include "app/LeftSortViewController.h"
#include "flight/booking/AP_FillInTheOrderTableViewController.h"
#include "flight/search/AP_SearchController.h"
#include "flight/search/FlightReaders.h"
#include "flight/search/FlightRequests.h"
#include "hotel/search/HotelListController.h"
#include "hotel/search/HotelRequests.h"
#include "hotel/search/HotelSearchForm.h"
#include "net/DataBase.h"
#include "net/HttpRequest.h"
#include "net/Reply.h"
#include "pickers/CalendarHomeViewController.h"
#include "pickers/MSSCalendarViewController.h"
#include "pickers/PickerLaunch.h"
#include "platform/Alert.h"
#include "platform/Animations.h"
#include "platform/MemorySecureStore.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"
#include "platform/TabBarController.h"
#include "platform/TableView.h"
#include "platform/Window.h"
#include "travellers/AP_User_NameTableViewController.h"

#include "SampleService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr const char *kSampleUserId = "6F1C2A9E-3B4D-4E8A-9C21-7D5B0E4F8A13";
constexpr int kAgain = 5;
// The budgets, one place for all: a first opening within one 60 Hz frame and
// an opening again within one 120 Hz frame of the main thread's processor
// time; the stay calendar's days on screen within two 60 Hz frames of wall time.
constexpr double kFirstBudgetMs = 16.7;
constexpr double kAgainBudgetMs = 8.3;
constexpr double kDaysShownBudgetMs = 33;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Notes a paint of the watched widget or of anything inside it, made while
// the condition holds (the page's content in: a paint draws what is there).
class PaintWatch : public QObject
{
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    void watch(
        QWidget *widget, std::function<bool()> condition = [] { return true; })
    {
        m_target = widget;
        m_condition = std::move(condition);
        m_painted = false;
    }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_target) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && (widget == m_target || m_target->isAncestorOf(widget)) && m_condition())
                m_painted = true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_target;
    std::function<bool()> m_condition;
    bool m_painted = false;
};

// Runs the event loop until the condition holds, or for at most `limitMs`.
void runUntil(const std::function<bool()> &condition, int limitMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(5); // wakes the loop to look again
    while (!condition() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    runUntil([&] { return clock.elapsed() >= ms; }, ms + 1000);
}

// The outbound list with its rows exposed, as the flight list benchmark has it.
class BenchList : public AP_SearchController
{
public:
    // Rows of a reply that lists flights, shown as the page shows them.
    void showRows(const QList<AP_SearchControllerModel> &rows)
    {
        applyRows(rows);
        showTable(true);
    }
    // The page's own request answered: on a route without flights its
    // "no information" picture stands in the list's place.
    bool answered() const { return backImage && backImage->isVisible(); }
};

QList<AP_SearchControllerModel> fiveHundredFlights()
{
    return net::Reply::read(bench::flightReply()).list<AP_SearchControllerModel>(QStringLiteral("Air_Data"));
}

int homeRestMs()
{
    bool given = false;
    const int ms = qEnvironmentVariableIntValue("CORPTRAVEL_BENCH_REST_MS", &given);
    return given && ms >= 0 ? ms : 1500;
}

// The main interface, signed in as the sample company's user, on its home tab.
class Shell
{
public:
    Shell()
    {
        platform::Settings::setDataDir(m_data.path());
        platform::Screen::setSize(375, 667);
        platform::SecureStore::setShared(std::make_unique<platform::MemorySecureStore>());
        platform::Animations::setEnabled(false);
        m_sample.setLogSink([this](const QString &line) {
            if (!line.endsWith(QLatin1String("(a reply made ahead)")))
                m_liveAnswers << line;
        });
        platform::Settings::set("service", QStringLiteral("http://127.0.0.1:%1").arg(m_sample.listen()));
        DataBase store;
        store.senderWithKeepCatalogue("UserID.sql", QString::fromLatin1(kSampleUserId));
        store.senderWithKeepCatalogue("UserNumber.sql", QStringLiteral("0061"));
        bench::writeCityTable(QDir(m_data.path()).filePath("Documents"));

        AppDelegate::installRoutes();
        m_delegate.appTabar();
        m_delegate.window()->makeKeyAndVisible();
        m_delegate.warmUpFonts(); // as the launch does, after its window shows
        // The home page's requests answered and drawn: a person looks at it before tapping.
        settle(homeRestMs());
        platform::Alert::dismissAll();
    }

    AppDelegate &delegate() { return m_delegate; }
    SampleService &sample() { return m_sample; }
    // What the service answered on this thread since asked last, with its
    // parsing and building, leaving aside the replies made ahead.
    QStringList takeLiveAnswers() { return std::exchange(m_liveAnswers, {}); }
    platform::NavigationController *home() const
    {
        return qobject_cast<platform::NavigationController *>(m_delegate.rootViewController()->viewControllers().at(0));
    }

private:
    QTemporaryDir m_data;
    QStringList m_liveAnswers;
    SampleService m_sample{QStringLiteral(SAMPLE_DATA_DIR)};
    AppDelegate m_delegate;
};

// One page: how to open it (giving the widget whose painting shows it) and close it.
struct Page
{
    const char *name;
    std::function<QWidget *(Shell &)> open;
    std::function<void(Shell &)> close;
    // What has to hold before the painting counts (the page's content arrived).
    std::function<bool()> ready = [] { return true; };
    // Rows that come in a reply, given once the page is painted; their
    // showing is timed too, the wait for them is not.
    std::function<void()> fill = {};
    // For a page whose content shows in steps: what holds once the first of
    // it is there; the wall time until that is painted is given too.
    std::function<bool()> shown = {};
    // What the page's opener has done before (a search made), once, untimed;
    // and the replies to the page's requests, made then for the timed openings.
    std::function<void(Shell &)> before = {};
    // For a page given its rows: what holds once the page's own request is
    // answered, waited for untimed (the service's work is not the app's).
    std::function<bool()> answered = {};
    // Opened as a tap opens it, sliding in: timed until its first frame on
    // screen (the slide's first step), and until its content is (`shown`).
    bool slides = false;
};

// A hotel search of the search page's defaults, made as the search page makes it.
struct HotelSearch
{
    QString code;
    QJsonObject params;
    QJsonObject city;
};

HotelSearch searchHotels()
{
    hotel::HotelSearchForm form;
    HotelSearch search{{}, form.completeForQuery(), form.cityDictionary()};
    bool answered = false;
    QObject context;
    hotel::addQueryCache(search.params, &context, [&](const net::Reply &reply) {
        search.code = hotel::readQueryCache(reply).data;
        answered = true;
    });
    runUntil([&] { return answered; });
    auto &preferences = platform::Preferences::standard();
    preferences.setString(hotel::HotelSearchForm::CodeKey, search.code);
    return search;
}

// A flight search registered with the service as the search page registers
// it, on a route the sample service has no flights on: the list's own request
// is answered with none, and the 500 given here are its rows.
QString searchFlights()
{
    QString code;
    bool answered = false;
    QObject context;
    flight::addSearch({{"SC", "CAN"}, {"EC", "CTU"}, {"FG", "1"}, {"SD", "2027年03月01日"}}, &context,
                      [&](const net::Reply &reply) {
                          code = flight::readSearchAdded(reply).data;
                          answered = true;
                      });
    runUntil([&] { return answered; });
    return code;
}

// A signed-in operation's envelope as the app writes it: the pages' own
// requests, answered by replies made before the tap.
QJsonObject envelopeOf(Endpoint endpoint, const QString &funName, const QJsonObject &params,
                       std::optional<QString> version = QStringLiteral("2.0.0"))
{
    net::Operation operation;
    operation.endpoint = endpoint;
    operation.funName = funName;
    operation.params = params;
    operation.version = std::move(version);
    return operation.envelope();
}

void popHome(Shell &shell)
{
    shell.home()->popToRootViewControllerAnimated(false);
}

QPointer<MSSCalendarViewController> stay;

// The hotel search's stay calendar, as a tap on its dates opens it.
QWidget *openStay(Shell &shell, bool animated)
{
    stay = new MSSCalendarViewController;
    stay->limitMonth = 180;
    stay->type = 2;
    stay->beforeTodayCanTouch = true;
    stay->afterTodayCanTouch = false;
    stay->showChineseHoliday = true;
    stay->showChineseCalendar = true;
    stay->showHolidayDifferentColor = true;
    stay->showAlertView = true;
    shell.home()->pushViewController(stay, animated);
    return stay->view();
}

std::vector<Page> pages()
{
    static QPointer<HotelListController> hotels;
    static HotelSearch hotelSearch;
    static QPointer<AP_User_NameTableViewController> travellers;
    static QPointer<CalendarHomeViewController> calendar;
    static QPointer<BenchList> list;
    static QString flightSearch;
    static const QList<AP_SearchControllerModel> flights = fiveHundredFlights();
    return {
        {"side menu",
         [](Shell &shell) {
             shell.delegate().openLfVC();
             return shell.delegate().LeftSlideVC()->findChild<LeftSortViewController *>()->view();
         },
         [](Shell &shell) { shell.delegate().closeLfVc(); }},
        {"single-date calendar, 365 days",
         [](Shell &shell) {
             pickers::openCalendar(shell.home()->topViewController(), calendar, QStringLiteral("选择日期"), 365,
                                   QString(), false, {});
             return calendar->view();
         },
         popHome},
        {"stay calendar",
         [](Shell &shell) { return openStay(shell, false); },
         popHome,
         [] { return stay && stay->isLoaded(); },
         {},
         [] { return stay && stay->showsDays(); }},
        {.name = "stay calendar, sliding in",
         .open = [](Shell &shell) { return openStay(shell, true); },
         .close = popHome,
         .ready = [] { return stay && stay->isLoaded() && stay->view()->pos() == QPoint(0, 0); },
         .shown = [] { return stay && stay->showsDays(); },
         .slides = true},
        {"city picker, 3,500 names",
         [](Shell &shell) {
             pickers::openCityPicker(shell.home()->topViewController(), QString(), {});
             return shell.home()->topViewController()->view();
         },
         popHome},
        {"flight list, 500 flights",
         [](Shell &shell) {
             list = new BenchList;
             *list->parameterDict = {{"FG", "1"}, {"SD", "2027年03月01日"}};
             list->dict.params =
                 std::make_shared<QJsonObject>(QJsonObject{{"CODE", flightSearch}, {"DAY", "2027年03月01日"}});
             shell.home()->pushViewController(list, true);
             return list->view();
         },
         popHome,
         [] { return true; },
         [] { list->showRows(flights); },
         {},
         [](Shell &) { flightSearch = searchFlights(); },
         [] { return list && list->answered(); }},
        {"fill-in page",
         [](Shell &shell) {
             auto *page = new AP_FillInTheOrderTableViewController;
             page->setType("1");
             shell.home()->pushViewController(page, true);
             return page->view();
         },
         popHome},
        {"hotel list",
         [](Shell &shell) {
             hotels = new HotelListController;
             hotels->DATA = hotelSearch.code;
             hotels->mainDict = hotelSearch.params;
             hotels->cyDict = std::make_shared<QJsonObject>(hotelSearch.city);
             shell.home()->pushViewController(hotels, true);
             return hotels->view();
         },
         popHome,
         [] {
             auto *table =
                 hotels ? hotels->view()->findChild<platform::TableView *>(QStringLiteral("tableView")) : nullptr;
             return table && table->numberOfRowsInSection(0) > 0;
         },
         {},
         {},
         [](Shell &shell) {
             hotelSearch = searchHotels();
             // The list's first page as the list asks for it, and its rows' pictures.
             const QJsonObject list =
                 shell.sample().makeReplyAhead(QStringLiteral("HotelApp"),
                                               envelopeOf(Endpoint::Hotel, QStringLiteral("Select_Hotel_Data"),
                                                          {{"DATA", hotelSearch.code},
                                                           {"PageCount", QStringLiteral("1")},
                                                           {"RecrodCount", QStringLiteral("10")}}));
             for (const QJsonValue row : list.value("RET").toObject().value("Sys_Hotel_Order").toArray())
                 shell.sample().makePictureAhead(row.toObject().value("HO_IMG_URL").toString());
         }},
        {"traveller picker",
         [](Shell &shell) {
             travellers = new AP_User_NameTableViewController;
             travellers->titleName = QStringLiteral("请选择乘机人");
             shell.home()->pushViewController(travellers, true);
             return travellers->view();
         },
         popHome,
         [] { return travellers && travellers->tableView && travellers->tableView->numberOfRowsInSection(0) > 0; },
         {},
         {},
         [](Shell &shell) {
             shell.sample().makeReplyAhead(
                 QStringLiteral("App"),
                 envelopeOf(Endpoint::General, QStringLiteral("Get_Customer_CR_ISSELECT"), {}, std::nullopt));
             shell.sample().makeReplyAhead(QStringLiteral("App"),
                                           envelopeOf(Endpoint::General, QStringLiteral("Get_Passenger_Data"), {}));
         }},
        {"orders tab",
         [](Shell &shell) {
             platform::TabBarController *tabs = shell.delegate().rootViewController();
             tabs->setSelectedIndex(2);
             return tabs->viewControllers().at(2)->view();
         },
         [](Shell &shell) { shell.delegate().rootViewController()->setSelectedIndex(0); }},
    };
}

struct Timing
{
    double wall;
    double cpu;
    double shownWall = 0; // until the first content was painted, for a page that has it
};

// The slide's frames come from the animation's timer, as on a phone.
Timing tapOnce(Shell &shell, const Page &page, PaintWatch &watch)
{
    platform::Animations::setEnabled(true);
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadCpuMs();
    QWidget *shown = page.open(shell);
    watch.watch(shown);
    runUntil([&] { return watch.painted(); });
    Timing timing{double(clock.nsecsElapsed()) / 1e6, threadCpuMs() - cpu};
    watch.watch(shown, page.shown);
    runUntil([&] { return watch.painted(); });
    timing.shownWall = double(clock.nsecsElapsed()) / 1e6;
    runUntil(page.ready);
    platform::Animations::setEnabled(false);
    return timing;
}

Timing openOnce(Shell &shell, const Page &page, PaintWatch &watch)
{
    if (page.slides)
        return tapOnce(shell, page, watch);
    shell.takeLiveAnswers(); // what came before the tap is not the page's
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadCpuMs();
    QWidget *shown = page.open(shell);
    // A page whose content comes later is open once that is painted.
    std::optional<double> shownWall;
    if (!page.shown) {
        watch.watch(shown, page.ready);
        runUntil([&] { return watch.painted(); });
    } else {
        watch.watch(shown);
        bool wasReady = page.ready();
        bool wasShown = page.shown();
        runUntil([&] {
            if (!wasShown && page.shown()) {
                wasShown = true;
                watch.watch(shown);
            }
            if (wasShown && !shownWall && watch.painted())
                shownWall = double(clock.nsecsElapsed()) / 1e6;
            if (!wasReady && page.ready()) {
                wasReady = true;
                // What comes after the first content draws only what it
                // changes on screen, if anything: drawn now, and counted.
                QCoreApplication::sendPostedEvents();
                return shownWall.has_value();
            }
            return wasReady && shownWall.has_value();
        });
    }
    Timing timing{double(clock.nsecsElapsed()) / 1e6, threadCpuMs() - cpu};
    timing.shownWall = shownWall.value_or(timing.wall);
    for (const QString &line : shell.takeLiveAnswers())
        std::fprintf(stderr, "corptravel-open-bench: %s: answered live while timed: %s\n", page.name, qPrintable(line));
    if (page.fill) {
        if (page.answered)
            runUntil(page.answered);
        settle(100); // the page at rest, as a person looks at it
        clock.restart();
        const double fillCpu = threadCpuMs();
        page.fill();
        watch.watch(shown);
        runUntil([&] { return watch.painted(); });
        timing.wall += double(clock.nsecsElapsed()) / 1e6;
        timing.cpu += threadCpuMs() - fillCpu;
    }
    return timing;
}

// One process, one page: prints "first-wall first-cpu again-wall again-cpu
// first-shown-wall again-shown-wall".
int runPage(const QString &name)
{
    Shell shell;
    PaintWatch watch;
    for (const Page &page : pages()) {
        if (name != QLatin1String(page.name))
            continue;
        if (page.before)
            page.before(shell);
        const Timing first = openOnce(shell, page, watch);
        std::vector<double> wall, cpu, shownWall;
        for (int i = 0; i < kAgain; ++i) {
            page.close(shell);
            settle(100);
            const Timing again = openOnce(shell, page, watch);
            wall.push_back(again.wall);
            cpu.push_back(again.cpu);
            shownWall.push_back(again.shownWall);
        }
        std::printf("%.2f %.2f %.2f %.2f %.2f %.2f\n", first.wall, first.cpu, median(wall), median(cpu),
                    first.shownWall, median(shownWall));
        return 0;
    }
    std::fprintf(stderr, "corptravel-open-bench: no page named %s\n", qPrintable(name));
    return 2;
}

int runAll(int processes)
{
    std::printf("Page opening, from the tap until painted, ms (median of %d processes; wall / main thread's processor "
                "time; budgets %.1f first, %.1f again; the stay calendar's days shown within %.0f wall), at a device "
                "pixel ratio of %g:\n",
                processes, kFirstBudgetMs, kAgainBudgetMs, kDaysShownBudgetMs, qApp->devicePixelRatio());
    std::printf("  %-32s %17s %17s\n", "", "first time", "again");
    bool allWithin = true;
    for (const Page &page : pages()) {
        std::vector<double> values[6];
        for (int i = 0; i < processes; ++i) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--page"), page.name});
            if (!child.waitForFinished(120000 + homeRestMs()) || child.exitCode() != 0) {
                std::fprintf(stderr, "corptravel-open-bench: %s did not open\n", page.name);
                return 1;
            }
            const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
            for (int f = 0; f < 6 && f < fields.size(); ++f)
                values[f].push_back(fields[f].toDouble());
        }
        const double firstWall = median(values[0]), firstCpu = median(values[1]);
        const double againWall = median(values[2]), againCpu = median(values[3]);
        const bool within = firstCpu <= kFirstBudgetMs && againCpu <= kAgainBudgetMs;
        allWithin = allWithin && within;
        std::printf("  %-32s %7.1f / %7.1f %7.1f / %7.1f  %s\n", page.name, firstWall, firstCpu, againWall, againCpu,
                    within ? "ok" : "OVER");
        if (page.shown) {
            const double firstShown = median(values[4]), againShown = median(values[5]);
            const bool shownWithin = std::max(firstShown, againShown) <= kDaysShownBudgetMs;
            allWithin = allWithin && shownWithin;
            std::printf("  %-32s %7.1f wall      %7.1f wall      %s\n", "  its days on screen", firstShown, againShown,
                        shownWithin ? "ok" : "OVER");
        }
    }
    std::printf("Judged on processor time; the wall time is the same opening on this (shared) machine.\n");
    return allWithin ? 0 : 3;
}

// Takes `--scale RATIO` out of the arguments into QT_SCALE_FACTOR, before the
// application reads it; the pages' processes inherit it.
std::vector<char *> takeScale(int argc, char **argv)
{
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            qputenv("QT_SCALE_FACTOR", argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    rest.push_back(nullptr);
    return rest;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> rest = takeScale(argc, argv);
    int restCount = int(rest.size()) - 1;
    QApplication app(restCount, rest.data());
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype pageAt = arguments.indexOf(QStringLiteral("--page"));
    if (pageAt > 0 && pageAt + 1 < arguments.size())
        return runPage(arguments.at(pageAt + 1));
    return runAll(arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 3);
}
