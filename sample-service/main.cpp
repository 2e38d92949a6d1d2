/*
 * Turns the command line into a running sample service. Options are parsed and checked first, then
 * the service is built and asked to listen, and the port it reports is written to the optional
 * port file and printed with the login and data folder. Any step that fails goes through one
 * helper that prints to stderr and ends main with code 1. The file and the printed lines come
 * after listening because a request for port 0 has no real number until then.
 */
#include "SampleService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cstdio>

namespace {

// Written whole or not at all, so a script polling for it never reads half a number.
bool writePortFile(const QString &path, quint16 port)
{
    // QSaveFile writes to a temporary file and commit() renames it to path. If opening or writing
    // fails, commit() is not reached and a file already at path keeps its content.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(port) + '\n') > 0 && file.commit();
}

// The returned 1 is what main hands back as the exit code, so a check can report and leave in one
// statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "corptravel-sample-service: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corptravel-sample-service"));

    // A default-built Login supplies the option defaults, so leaving out --company, --user or
    // --password keeps the service's own value for that field.
    const SampleService::Login defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Answers the travel service's requests from sample JSON files on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: a free one)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Folder of the sample replies."),
                                        QStringLiteral("DIR"), QStringLiteral(SAMPLE_DATA_DIR));
    const QCommandLineOption companyOption(QStringLiteral("company"),
                                           QStringLiteral("Customer number of the sample login."),
                                           QStringLiteral("CODE"), defaults.company);
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("User name of the sample login."),
                                        QStringLiteral("NAME"), defaults.user);
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Password of the sample login."),
                                            QStringLiteral("PW"), defaults.password);
    const QCommandLineOption portFileOption(QStringLiteral("port-file"),
                                            QStringLiteral("Write the port listened on to this file."),
                                            QStringLiteral("PATH"));
    parser.addOptions({portOption, dataOption, companyOption, userOption, passwordOption, portFileOption});
    // process() ends the program itself on --help or an unknown option, so the code below sees a
    // command line that parsed.
    parser.process(app);

    bool portOk = false;
    // Text such as "abc" or "-1" clears portOk. 70000 parses, so the range test has to stop it:
    // the cast to quint16 further down would turn it into 4464.
    const uint requestedPort = parser.value(portOption).toUInt(&portOk);
    if (!portOk || requestedPort > 65535)
        return fail(QStringLiteral("--port wants a number from 0 to 65535"));

    const QString dataDir = QDir(parser.value(dataOption)).absolutePath();
    if (!QDir(dataDir).exists())
        return fail(QStringLiteral("no data folder at %1").arg(dataDir));

    const SampleService::Login login{parser.value(companyOption), parser.value(userOption),
                                     parser.value(passwordOption)};
    SampleService service(dataDir, login);
    const quint16 port = service.listen(quint16(requestedPort));
    // Zero is the failure value here, not the "free port" request: a successful listen on port 0
    // reports the port actually taken.
    if (port == 0)
        return fail(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(requestedPort));

    if (parser.isSet(portFileOption) && !writePortFile(parser.value(portFileOption), port))
        return fail(QStringLiteral("cannot write the port to %1").arg(parser.value(portFileOption)));

    // The sample account is public; this is the one place it is shown.
    std::printf("corptravel-sample-service: listening on http://127.0.0.1:%u\n"
                "sample login: customer number %s, user name %s, password %s\n"
                "sample data: %s\n",
                unsigned(port), qPrintable(login.company), qPrintable(login.user), qPrintable(login.password),
                qPrintable(QDir::toNativeSeparators(dataDir)));
    // Redirected stdout is buffered in blocks and exec() runs until the application quits, so
    // without the flush a reader on a pipe could wait for these lines indefinitely.
    std::fflush(stdout);

    return app.exec();
}
