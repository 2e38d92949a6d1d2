#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace platform {

// What a widget's font makes of a one-line text. Lists and bars show the
// same few texts (times, airports, prices, titles) in the same fonts, page
// after page, and lay them out several times: each is measured once per
// font, screen density and text.
int textAdvance(const QWidget *widget, const QString &text); // QFontMetrics::horizontalAdvance
QSize textSize(const QWidget *widget, const QString &text);  // QFontMetrics::size, one line

} // namespace platform
