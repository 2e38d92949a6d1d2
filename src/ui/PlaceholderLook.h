#pragma once

#include <QColor>

class QWidget;

namespace ui {

// The light grey a placeholder is drawn in, so it never passes for a value.
QColor placeholderColor();

// Draws a text area's text as a placeholder, or again in the text colour it
// had before (once the placeholder is cleared for typing).
void showPlaceholderLook(QWidget *textArea, bool placeholder);

} // namespace ui
