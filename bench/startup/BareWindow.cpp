// The yardstick of the start-up benchmark: a bare Qt Widgets window, started
// the way the app is.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("corptravel"));
    label.resize(375, 667);
    label.show();
    return app.exec();
}
