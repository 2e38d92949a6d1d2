// Starts the app and a bare Qt Widgets window the same way, several times,
// interleaved, and times each from exec until its first window is mapped on
// the X server; prints both medians and their ratio. Needs an X display
// (xvfb-run -a corptravel-startup-bench).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

struct Program
{
    const char *name;
    QString path;
    QStringList arguments;
    std::vector<double> times;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds from starting the program until a window of its is mapped;
// negative when none is within the time allowed.
double timeToFirstWindow(xcb_connection_t *x, const Program &program)
{
    QProcess process;
    process.setProgram(program.path);
    process.setArguments(program.arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    // Its own process group, so that the web engine's helpers end with it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    QElapsedTimer clock;
    clock.start();
    process.start();
    double elapsed = -1;
    while (clock.elapsed() < 20000) {
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x))
                break;
            ::usleep(200);
            continue;
        }
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            elapsed = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    if (process.processId() > 0)
        ::kill(-pid_t(process.processId()), SIGKILL);
    process.waitForFinished(5000);
    // Windows of this round that come late are not the next round's.
    xcb_flush(x);
    while (xcb_generic_event_t *late = xcb_poll_for_event(x))
        std::free(late);
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int screen = 0;
    xcb_connection_t *x = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "corptravel-startup-bench: no X display (run it under xvfb-run -a)\n");
        return 2;
    }
    const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString dir = QCoreApplication::applicationDirPath();
    QTemporaryDir data;
    // The app offline, against nothing, with a data folder of its own: its first start.
    Program appProgram{
        "corptravel",
        dir + QStringLiteral("/corptravel"),
        {QStringLiteral("--service"), QStringLiteral("http://127.0.0.1:9"), QStringLiteral("--data-dir"), data.path()},
        {}};
    Program bare{"bare Qt window", dir + QStringLiteral("/corptravel-bare-window"), {}, {}};

    for (int round = 0; round < rounds; ++round) {
        // Each round in the other order, so that neither always goes first.
        Program *order[2] = {&appProgram, &bare};
        if (round % 2)
            std::swap(order[0], order[1]);
        for (Program *p : order) {
            const double ms = timeToFirstWindow(x, *p);
            if (ms < 0) {
                std::fprintf(stderr, "corptravel-startup-bench: %s showed no window\n", p->name);
                return 1;
            }
            p->times.push_back(ms);
        }
    }
    const double a = median(appProgram.times);
    const double b = median(bare.times);
    std::printf("Start-up, exec to first window mapped, median of %d interleaved runs:\n", rounds);
    std::printf("  %-16s %7.1f ms\n", appProgram.name, a);
    std::printf("  %-16s %7.1f ms\n", bare.name, b);
    std::printf("  ratio            %7.2f  (<= 1.50) %s\n", a / b, a / b <= 1.5 ? "ok" : "OVER");
    xcb_disconnect(x);
    return 0;
}
