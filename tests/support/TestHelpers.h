#pragma once

#include <QString>
#include <functional>

class QWidget;
class QImage;

namespace platform {
class Alert;
}

namespace testing_support {

// Processes events until the condition holds or the time runs out.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
// Lets queued events run for a while.
void settle(int ms = 20);

void tap(QWidget *widget);
void type(QWidget *field, const QString &text);

platform::Alert *lastAlert();
QString lastAlertText(); // "title|message"

bool grabToPng(QWidget *widget, const QString &path);
// True when every pixel has one colour.
bool isBlank(const QImage &image);

} // namespace testing_support
