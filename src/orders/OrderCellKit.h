#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class ImageView;
class TableViewCell;
}

// What the order rows share: screen-scaled labels, icons and the orange
// action button (their hairlines are ui::lineView's).
namespace orders {

// N points on a 375-point-wide screen, in proportion on others.
qreal scaled(qreal points);
int screenWidth();
int screenHeight();
// The width of the table the lists place their rows in, and where a row's
// content ends left of its disclosure indicator.
int rowWidth();
int contentRight();
// (screen height − 113) × k / 554.
qreal usableHeight(qreal k);

// A one-line label that ends in "…" where its text does not fit.
QLabel *label(QWidget *parent, const QRect &frame, const QString &text, const QString &hexColor, qreal fontPoints,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
platform::ImageView *icon(QWidget *parent, const QRect &frame, const QString &imageName);
QPushButton *actionButton(QWidget *parent, const QRect &frame, const QString &title,
                          const QString &color = QStringLiteral("#FFFFFF"),
                          const QString &fill = QStringLiteral("#FD8231"));
// The width of a text in a font of that many (scaled) points.
int textWidth(const QString &text, qreal fontPoints);
// A label's text colour (the palette, and the style sheet, which the app's look would otherwise override).
void setTextColor(QLabel *label, const QColor &color);
// The same for the many labels of a list's rows: a one-line label draws its
// colour itself, without a style sheet to build and polish for each.
void setRowTextColor(QLabel *label, const QColor &color);
QLabel *cardLabel(QWidget *parent, const QRect &frame, const QString &text, const QString &hexColor, qreal fontPoints,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// Rounded corners of 1/75 of the screen width, a 0.6-point grey border and
// a disclosure indicator: what most lists give their rows.
void frameRow(platform::TableViewCell *cell, bool outline = true);

} // namespace orders
