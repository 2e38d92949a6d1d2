#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

namespace platform {
class TextField;
}

namespace ui {

// An Arial entry field of 14/375 of the screen width with a clear button.
platform::TextField *entryField(const QRect &frame, const QString &placeholder, QWidget *parent);
// The same, masked.
platform::TextField *secretField(const QRect &frame, const QString &placeholder, QWidget *parent);

// Ends editing in every field: the keyboard goes away.
void endEditing(const QList<QLineEdit *> &fields);

} // namespace ui
