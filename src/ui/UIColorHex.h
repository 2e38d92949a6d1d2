#pragma once

#include <QColor>
#include <QString>

namespace ui {

// Colours of the interface written as hex text: "#079ceb", "079CEB" or
// "0x079ceb", surrounding white space ignored. Anything else gives the
// clear colour.
QColor colorWithHexString(const QString &color, qreal alpha);
QColor colorWithHexString(const QString &color);

} // namespace ui
