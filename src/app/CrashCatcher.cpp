/*
 * Records two kinds of failure in one log file: fatal signals and exceptions that escape an event
 * handler. For signals, install() prepares the log path and one text per signal in static buffers,
 * and onFatalSignal() only writes them out before the process ends. For exceptions, guard()
 * catches, logs through the ordinary document calls and lets the user quit or go on. A new
 * reporter id has to go through setReporterId(), which rebuilds the prepared texts.
 */
#include "CrashCatcher.h"

#include "platform/Alert.h"
#include "platform/Documents.h"
#include "platform/OwnerOnlyFolder.h"
#include "platform/Settings.h"
#include "platform/Termination.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <array>
#include <csignal>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

namespace {

CrashCatcher::Configuration g_configuration;
QString g_reporterId;

// Both the texts and the handlers are made from this list, so a signal added here gets both.
constexpr std::array FatalSignals{SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS, SIGPIPE};

// Everything the signal handler needs, made before any signal can come:
// the handler may only call async-signal-safe functions.
char g_logPath[4096];
struct SignalText
{
    int signal;
    char text[160];
};
std::array<SignalText, FatalSignals.size()> g_signalTexts;
alignas(16) char g_alternateStack[64 * 1024];

// write() may take only part of the text, so the loop goes on from where it stopped. An error or a
// zero result gives up the rest.
void writeAll(int fd, const char *text, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= size_t(written);
    }
}

// Decimal digits without the C library's formatting.
size_t formatNumber(long long value, char *out)
{
    // Digits come out lowest first and are then reversed: 305 is collected as 5, 0, 3. The do loop
    // makes 0 give one digit. The value must not be negative, and no terminating zero is written.
    char digits[24];
    size_t n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < sizeof digits);
    for (size_t i = 0; i < n; ++i)
        out[i] = digits[n - 1 - i];
    return n;
}

extern "C" void onFatalSignal(int signal)
{
    // Appending keeps earlier entries, and a log created here can be read and written by its owner
    // only.
    const int fd = ::open(g_logPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        char stamp[32] = "time ";
        // The digits start at index 5, right after "time ". A ten-digit time gives a length of 15,
        // the line break goes to index 15, and 16 bytes are written. The length is counted, so no
        // terminator is needed.
        size_t length = 5 + formatNumber(now.tv_sec, stamp + 5);
        stamp[length++] = '\n';
        writeAll(fd, stamp, length);
        for (const SignalText &entry : g_signalTexts) {
            if (entry.signal == signal)
                writeAll(fd, entry.text, std::strlen(entry.text));
        }
        ::close(fd);
    }
    // The handler was reset on entry: the default action ends the process.
    ::raise(signal);
    ::_exit(128 + signal);
}

QByteArray signalText(int signal)
{
    const QString header = QStringLiteral("fatal signal %1 (%2), version %3, reporter %4\n\n")
                               .arg(signal)
                               .arg(QString::fromLatin1(sigabbrev_np(signal)))
                               .arg(platform::Settings::appVersion(), g_reporterId);
    // Cut to 159 bytes, which leaves room in the 160-byte field for the terminating zero.
    return header.toUtf8().left(int(sizeof(SignalText::text)) - 1);
}

void prepareSignalTexts()
{
    // The folder has to exist beforehand, since open() in the handler can create the file but not
    // its folder.
    platform::makeOwnerOnlyFolder(platform::Documents::root());
    const QByteArray path = QFile::encodeName(platform::Documents::path(QString::fromLatin1(CrashCatcher::LogName)));
    // At most 4095 bytes are copied into a buffer that starts out zeroed, so the path stays
    // terminated even when cut.
    std::strncpy(g_logPath, path.constData(), sizeof g_logPath - 1);
    for (size_t i = 0; i < FatalSignals.size(); ++i) {
        g_signalTexts[i].signal = FatalSignals[i];
        const QByteArray text = signalText(FatalSignals[i]);
        // The extra byte copies the QByteArray's closing zero, which strlen() in the handler
        // relies on. It also ends a shorter text properly when it replaces a longer one.
        std::memcpy(g_signalTexts[i].text, text.constData(), size_t(text.size()) + 1);
    }
}

} // namespace

void CrashCatcher::install(Configuration configuration)
{
    g_configuration = std::move(configuration);
    // Must come before the handlers are installed: a signal in between would find an empty path
    // and log nothing.
    prepareSignalTexts();
    installSignalHandlers();
}

void CrashCatcher::setReporterId(const QString &id)
{
    g_reporterId = id;
    // The id is baked into the signal texts, so they are made again. Exception entries read
    // g_reporterId directly.
    prepareSignalTexts();
}

void CrashCatcher::installSignalHandlers()
{
    // A stack overflow leaves no stack for the handler: give it its own.
    stack_t stack{};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof g_alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action
    {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    // SA_ONSTACK selects the stack set above. SA_RESETHAND restores the default action before the
    // handler runs, and SA_NODEFER leaves the signal unblocked, so the raise() at its end takes
    // effect at once instead of entering the handler again.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    for (int signal : FatalSignals)
        ::sigaction(signal, &action, nullptr);
}

bool CrashCatcher::guard(const std::function<bool()> &deliver)
{
    try {
        return deliver();
    } catch (const std::exception &error) {
        exceptionCaught(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        exceptionCaught(QStringLiteral("unknown exception"));
    }
    // Reached only after an exception was caught; otherwise the result of deliver() has already
    // been returned.
    return false;
}

void CrashCatcher::exceptionCaught(const QString &what)
{
    // Logged before the alert is shown, so the entry is written whichever button the user picks.
    appendToLog(QStringLiteral("%1 exception: %2, version %3, reporter %4\n\n")
                    .arg(QDateTime::currentDateTime().toString(Qt::ISODate), what, platform::Settings::appVersion(),
                         g_reporterId));
    // The details stay in the log; the user sees the configured texts only.
    platform::Alert::show(g_configuration.alertTitle, g_configuration.alertMessage,
                          {QStringLiteral("退出"), QStringLiteral("继续")}, [](int index) {
                              // Index 1 is the second button, "继续" (continue). Any other index
                              // ends the application with a failure code.
                              if (index == 1) {
                                  if (g_configuration.onContinue)
                                      g_configuration.onContinue();
                              } else {
                                  platform::Termination::quit(EXIT_FAILURE);
                              }
                          });
}

void CrashCatcher::appendToLog(const QString &entry)
{
    const QString name = QString::fromLatin1(LogName);
    // Reads the whole log and writes it back with the entry added. When there is no text to read,
    // the entry alone becomes the log.
    platform::Documents::writeText(name, platform::Documents::readText(name).value_or(QString()) + entry);
}
