/*
 * Builds text fields already placed and styled. The masked field is the ordinary one with its echo
 * mode changed, so a styling change reaches both.
 */
#include "EntryField.h"

#include "UIColorHex.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "platform/TextField.h"

namespace ui {

platform::TextField *entryField(const QRect &frame, const QString &placeholder, QWidget *parent)
{
    auto *field = new platform::TextField(parent);
    field->setGeometry(frame);
    field->setPlaceholderText(placeholder);
    // The size grows with the screen: 14 at a width of 375, 28 at 750.
    field->setFont(platform::Fonts::named(QStringLiteral("Arial"), platform::Screen::width() * 14.0 / 375));
    field->setClearButtonEnabled(true);
    field->setFrame(false);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, colorWithHexString(QStringLiteral("#333333")));
    field->setPalette(palette);
    return field;
}

platform::TextField *secretField(const QRect &frame, const QString &placeholder, QWidget *parent)
{
    platform::TextField *field = entryField(frame, placeholder, parent);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

void endEditing(const QList<QLineEdit *> &fields)
{
    // Null entries are skipped, so a list may name fields that do not exist.
    for (QLineEdit *field : fields)
        if (field)
            field->clearFocus();
}

} // namespace ui
