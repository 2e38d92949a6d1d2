#include "PictureOutlines.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

// Turns the words of each picture named into outlines, in place: pictures
// then draw without looking a font up or laying text out.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: corptravel-picture-outlines PICTURE.svg...\n");
        return 2;
    }
    int failed = 0;
    for (const QString &name : files) {
        QFile file(name);
        const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();
        const QByteArray after = tools::outlined(before);
        if (after.isEmpty()) {
            std::fprintf(stderr, "corptravel-picture-outlines: %s is no picture that can be read\n", qPrintable(name));
            ++failed;
            continue;
        }
        if (after != before && !(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(after) == after.size())) {
            std::fprintf(stderr, "corptravel-picture-outlines: %s could not be written\n", qPrintable(name));
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
