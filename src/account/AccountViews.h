#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace ui {
class Button;
}

// Small views the account pages share. The UI kit's line view and entry
// fields are being written elsewhere; these stand in until they land.
namespace account {

// New passwords have at least this many characters; no upper bound, no character rule.
constexpr int MinimumPasswordLength = 6;

// The thin grey line under a row.
QLabel *lineView(const QRect &frame, QWidget *parent);

// A button drawn by its images: `normal`, and `highlighted` while pressed.
ui::Button *imageButton(const QRect &frame, const QString &normal, const QString &highlighted, QWidget *parent);

// An Arial entry field of 14/375 of the screen width with a clear button.
QLineEdit *entryField(const QRect &frame, const QString &placeholder, QWidget *parent);
// The same, masked.
QLineEdit *secretField(const QRect &frame, const QString &placeholder, QWidget *parent);

// A white panel with a 0.6 border in RGB(199,199,199).
QWidget *panel(const QRect &frame, QWidget *parent);

// Ends editing in every field: the keyboard goes away.
void endEditing(const QList<QLineEdit *> &fields);

QColor grey109();

} // namespace account
