/*
 * Switches a text area between the placeholder grey and its own text colour, which is kept on the
 * widget as a dynamic property.
 */
#include "PlaceholderLook.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

const char *const TypedTextColor = "ui_typedTextColor";

} // namespace

QColor placeholderColor()
{
    return QColor(0xa4, 0xa4, 0xa4);
}

void showPlaceholderLook(QWidget *textArea, bool placeholder)
{
    // Saved on the first call only; later the palette may already hold the grey.
    if (!textArea->property(TypedTextColor).isValid())
        textArea->setProperty(TypedTextColor, textArea->palette().color(QPalette::Text));
    QPalette palette = textArea->palette();
    palette.setColor(QPalette::Text,
                     placeholder ? placeholderColor() : textArea->property(TypedTextColor).value<QColor>());
    textArea->setPalette(palette);
}

} // namespace ui
