/*
 * Runs the tests under a QApplication, choosing the offscreen platform before it is built, unless
 * one is set.
 */
#include "TestMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runAllTests(argc, argv, [](int &c, char **v) -> std::unique_ptr<QCoreApplication> {
        return std::make_unique<QApplication>(c, v);
    });
}
