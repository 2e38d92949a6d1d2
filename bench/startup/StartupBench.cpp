// Starts the app and a bare Qt Widgets window the same way, several times,
// interleaved, and times each from exec until its first window is mapped on
// the X server and until the first frame is drawn into it (the X server's
// damage report); prints the medians and their ratios. Needs an X display
// (xvfb-run -a corptravel-startup-bench [rounds] [another build of the app]).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <xcb/damage.h>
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
    std::vector<double> mapped;
    std::vector<double> drawn;
};

// Every program of a run talks to one session bus. Without one, as under
// xvfb-run, each start would launch a bus of its own for its display and
// wait for it (the largest and most varying part of a start), and leave it
// running when the round ends it.
class SessionBus
{
public:
    SessionBus()
    {
        if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
            m_address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
            return;
        }
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return;
        m_daemon.start(daemon,
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        while (m_daemon.waitForReadyRead(5000)) {
            if (m_daemon.canReadLine()) {
                m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
                m_own = true;
                break;
            }
        }
    }
    ~SessionBus()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(2000))
                m_daemon.kill();
            m_daemon.waitForFinished(2000);
        }
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!m_address.isEmpty())
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        return environment;
    }
    const char *kind() const
    {
        if (m_address.isEmpty())
            return "none found: each program looks for its own";
        return m_own ? "one of its own for this run" : "the one in DBUS_SESSION_BUS_ADDRESS";
    }

private:
    QProcess m_daemon;
    QString m_address;
    bool m_own = false;
};

struct Times
{
    double mapped = -1;
    double drawn = -1;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds from starting the program until a window of its is mapped,
// and until something is drawn into one; negative when not within the time
// allowed. Each window the program makes gets a damage report as it is
// made, before anything can be drawn into it.
Times timeToFirstFrame(xcb_connection_t *x, const Program &program, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProgram(program.path);
    process.setArguments(program.arguments);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    // Its own process group, so that the web engine's helpers end with it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    const uint8_t damageEvent = xcb_get_extension_data(x, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    std::vector<xcb_damage_damage_t> damages;
    QElapsedTimer clock;
    clock.start();
    process.start();
    Times times;
    while (times.drawn < 0 && clock.elapsed() < 20000) {
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x))
                break;
            ::usleep(200);
            continue;
        }
        const double now = double(clock.nsecsElapsed()) / 1e6;
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            const xcb_damage_damage_t damage = xcb_generate_id(x);
            xcb_damage_create(x, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
            damages.push_back(damage);
        } else if (type == XCB_MAP_NOTIFY && times.mapped < 0) {
            times.mapped = now;
        } else if (type == damageEvent) {
            times.drawn = now;
        }
        std::free(event);
    }
    if (process.processId() > 0)
        ::kill(-pid_t(process.processId()), SIGKILL);
    process.waitForFinished(5000);
    for (xcb_damage_damage_t damage : damages)
        xcb_damage_destroy(x, damage);
    // Windows of this round that come late are not the next round's.
    xcb_flush(x);
    while (xcb_generic_event_t *late = xcb_poll_for_event(x))
        std::free(late);
    return times;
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
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "corptravel-startup-bench: the X server reports no drawing (no DAMAGE extension)\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString dir = QCoreApplication::applicationDirPath();
    QTemporaryDir data;
    // The app offline, against nothing, with a data folder of its own: its first start.
    const QStringList appArguments = {QStringLiteral("--service"), QStringLiteral("http://127.0.0.1:9"),
                                      QStringLiteral("--data-dir"), data.path()};
    std::vector<Program> programs = {
        {"corptravel", dir + QStringLiteral("/corptravel"), appArguments},
        {"bare Qt window", dir + QStringLiteral("/corptravel-bare-window"), {}},
    };
    // Another build of the app, to compare before and after in one run.
    if (argc > 2)
        programs.push_back({"other build", QString::fromLocal8Bit(argv[2]), appArguments});

    const SessionBus bus;
    const QProcessEnvironment environment = bus.environment();
    std::printf("Session bus: %s\n", bus.kind());
    for (int round = 0; round < rounds; ++round) {
        // Each round starting with the next, so that none always goes first.
        for (size_t i = 0; i < programs.size(); ++i) {
            Program &p = programs[(round + i) % programs.size()];
            const Times times = timeToFirstFrame(x, p, environment);
            if (times.mapped < 0 || times.drawn < 0) {
                std::fprintf(stderr, "corptravel-startup-bench: %s showed no window\n", p.name);
                return 1;
            }
            p.mapped.push_back(times.mapped);
            p.drawn.push_back(times.drawn);
        }
    }
    const auto report = [&](const char *what, std::vector<double> Program::*times, bool judged) {
        const double bare = median(programs[1].*times);
        std::printf("Start-up, exec to %s, median of %d interleaved runs:\n", what, rounds);
        for (const Program &p : programs)
            std::printf("  %-16s %7.1f ms\n", p.name, median(p.*times));
        for (const Program &p : programs) {
            if (&p == &programs[1])
                continue;
            const double ratio = median(p.*times) / bare;
            std::printf("  %-16s %7.2f x the bare window", p.name, ratio);
            if (judged)
                std::printf("  (<= 1.50) %s", ratio <= 1.5 ? "ok" : "OVER");
            std::printf("\n");
        }
    };
    report("first window mapped", &Program::mapped, false);
    // The budget is for the first frame: what a person sees.
    report("first frame drawn", &Program::drawn, true);
    xcb_disconnect(x);
    return 0;
}
