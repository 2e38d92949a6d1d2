#pragma once

#include <QStringList>

class QAbstractButton;
class QWidget;

// What a value button shows, read afresh at each reading and told to its
// readers whenever a change of it is drawn, however a screen made it.
namespace platform::values {

// Makes the button a value button: it and everything inside it, as it is
// made or added, are watched for a drawn change of what it shows.
void watch(QWidget *button);
bool isValueButton(const QWidget *widget);

// The texts of the labels shown inside root, as a reader takes them, top to
// bottom and left to right.
QStringList labelTexts(const QWidget *root);

// What a value button shows: its title, or else the texts of the labels
// inside it, its caption left out.
QString valueShown(const QAbstractButton *button, const QString &caption);

} // namespace platform::values
