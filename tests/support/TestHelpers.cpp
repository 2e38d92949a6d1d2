#include "TestHelpers.h"

#include "platform/Alert.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace testing_support {

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

void settle(int ms)
{
    QTest::qWait(ms);
}

void tap(QWidget *widget)
{
    if (!widget)
        return;
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->click();
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void type(QWidget *field, const QString &text)
{
    if (!field)
        return;
    field->setFocus();
    QTest::keyClicks(field, text);
}

platform::Alert *lastAlert()
{
    return platform::Alert::last();
}

QString lastAlertText()
{
    platform::Alert *alert = platform::Alert::last();
    return alert ? alert->title() + '|' + alert->message() : QString();
}

bool grabToPng(QWidget *widget, const QString &path)
{
    return widget && widget->grab().save(path, "PNG");
}

bool isBlank(const QImage &image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace testing_support
