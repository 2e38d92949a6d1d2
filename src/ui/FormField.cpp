/*
 * Builds the entry fields of form rows and reads their text back. The tag travels with the field
 * as a property, so it can be read through a plain QObject pointer.
 */
#include "FormField.h"

#include "ValueCell.h"

#include "platform/TextField.h"

namespace ui {

platform::TextField *formField(const QRect &frame, int tag, QWidget *parent)
{
    auto *field = new platform::TextField(parent);
    field->setGeometry(frame);
    field->setProperty("tag", tag);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setPlaceholderText(QStringLiteral("请输入"));
    field->setFrame(false);
    field->setClearButtonEnabled(true);
    field->setFont(rowFont());
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, QColor(51, 51, 51));
    // The row's own white and its lines show through the field.
    palette.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
    return field;
}

QString fieldText(const QLineEdit *field)
{
    // A null pointer takes the same path as a field without text, so callers need not test it
    // first.
    const QString text = field ? field->text() : QString();
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace ui
