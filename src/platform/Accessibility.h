#pragma once

#include "AccessibleChoice.h"

#include <optional>

class QString;
class QWidget;

namespace platform {

// What a screen reader finds on the phone without any screen asking for it:
// a text field is read by its placeholder, a table row by the texts it
// shows, an alert as an alert with its title and message. The platform's
// pieces call install(); it takes effect once per process.
namespace Accessibility {

void install();

// How a piece of the platform reads, chosen by the piece as it is made,
// before anything reads it: a row by the texts it shows and the state of a
// mark inside it, an alert by its title and message, a tab list as the list
// of the page tabs inside it, a list's area as the list reads it
// (platform::ListReading: its views in the order they are drawn). Buttons
// need none: they read as buttons, or as what setChoice, setValueCaption or
// setTab made them.
enum class Reading { Row, Alert, TabList, ListArea };
void setReading(QWidget *widget, Reading reading);

// Makes the widget report a choice in this state to screen readers, or no
// choice (nullopt): a button of the app's own classes reads as a check box
// or radio button with its state, a table or collection row as checked when
// a mark it shows is, and as a check box or radio button when it draws the
// mark itself rather than through a button inside it.
void setChoice(QWidget *widget, std::optional<Choice> choice);
std::optional<Choice> choiceOf(const QWidget *widget);

// Makes the button read as a value control: named by its caption (its
// accessible name, the one place the name is kept) and described by what it
// shows (its title, or else the labels inside it other than the caption),
// read afresh each time. Whenever a change of what it shows is drawn,
// however a screen made it, readers are told; the screen says nothing.
// Without a caption it is named by what it shows.
void setValueCaption(QWidget *button, const QString &caption);

// Makes a button read as a page tab, selected or not. platform::TabGroup
// does it for the tabs it holds: a switch makes its tabs through a group.
void setTab(QWidget *button, bool selected);
std::optional<bool> tabOf(const QWidget *button);

// Makes a view keep readers from what it covers while it shows: a view drawn
// under it that it covers whole is left out of what they are told is on the
// screen, and is read again once the covering view goes or moves off it.
// Nothing drawn changes. A platform::Overlay (a sheet, a panel, a cover),
// an alert and a presented page cover so by themselves.
void setCovering(QWidget *view);

// Whether views covering the widget, drawn above it, are shown over the
// whole of it that is in view. A widget out of view is not covered: a list
// holds rows that a reader scrolls to.
bool isCovered(const QWidget *widget);

// Whether the widget's parents, up to its window, leave none of it in view,
// as a part slid out of the view that clips it: it is not read as showing,
// and a reader cannot press it. What a list holds beyond its view is in
// sight: a reader scrolls to it.
bool isOutOfSight(const QWidget *widget);

} // namespace Accessibility
} // namespace platform
