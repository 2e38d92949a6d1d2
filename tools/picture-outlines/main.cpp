/*
 * A command-line tool that passes pictures one by one through tools::outlined and writes the
 * results under their own file names. One that cannot be read, outlined or written is reported and
 * counted, and the rest go on. The exit code is 0 when all went well, 1 for such a failure or a
 * folder that could not be made, and 2 for a wrong call or a face not installed.
 */
#include "PictureOutlines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: corptravel-picture-outlines --face FAMILY --into FOLDER PICTURE.svg...\n");
    return 2;
}

} // namespace

// Writes each picture named into the folder with its words as the outlines
// of one face, so that it draws without looking a font up or laying text out,
// and the same wherever it was made.
int main(int argc, char **argv)
{
    // Has to come before QGuiApplication, which picks its platform when it is built. offscreen
    // needs no display, and a platform already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList files = QCoreApplication::arguments().mid(1);
    QString face, into;
    // Options are pairs ahead of the first picture; a later one of the same name wins.
    while (files.size() >= 2 && (files.first() == QLatin1String("--face") || files.first() == QLatin1String("--into"))) {
        (files.first() == QLatin1String("--face") ? face : into) = files.at(1);
        files.remove(0, 2);
    }
    if (face.isEmpty() || into.isEmpty() || files.isEmpty())
        return usage();
    if (!QFontDatabase::families().contains(face)) {
        std::fprintf(stderr, "corptravel-picture-outlines: the face \"%s\" is not installed\n", qPrintable(face));
        return 2;
    }
    if (!QDir().mkpath(into)) {
        std::fprintf(stderr, "corptravel-picture-outlines: %s could not be made\n", qPrintable(into));
        return 1;
    }
    int failed = 0;
    for (const QString &name : std::as_const(files)) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "corptravel-picture-outlines: %s could not be read\n", qPrintable(name));
            ++failed;
            continue;
        }
        const tools::Outlined picture = tools::outlined(file.readAll(), face);
        if (picture.svg.isEmpty()) {
            std::fprintf(stderr, "corptravel-picture-outlines: %s: %s\n", qPrintable(name), qPrintable(picture.refusal));
            ++failed;
            continue;
        }
        // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
        // leaves an older result whole.
        QSaveFile out(QDir(into).filePath(QFileInfo(name).fileName()));
        if (!(out.open(QIODevice::WriteOnly) && out.write(picture.svg) == picture.svg.size() && out.commit())) {
            std::fprintf(stderr, "corptravel-picture-outlines: %s could not be written\n", qPrintable(out.fileName()));
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
