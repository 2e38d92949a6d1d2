#pragma once

#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

namespace platform {
class TextField;
}

namespace ui {

// A borderless, right-aligned entry field of a form row, "请输入" as placeholder,
// its tag kept as the "tag" property.
platform::TextField *formField(const QRect &frame, int tag, QWidget *parent);

// A field's text, never a null one: an empty field still sends its key.
QString fieldText(const QLineEdit *field);

} // namespace ui
