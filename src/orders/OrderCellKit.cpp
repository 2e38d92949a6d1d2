/*
 * Turns point sizes into screen sizes and builds the labels, icons and buttons of the order rows,
 * each owned by the parent it is given. The sizes are read from platform::Screen at the time of
 * the call, so widgets already made keep theirs. Both label makers share one builder and differ
 * only in how the colour is applied. textWidth measures with the same scaled system font the
 * labels use, so callers can size a frame before making its label.
 */
#include "OrderCellKit.h"

#include "platform/ElidingLabel.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TableViewCell.h"
#include "ui/UIColorHex.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace orders {

// On a screen 750 points wide, 14 becomes 28.
qreal scaled(qreal points)
{
    return points * platform::Screen::width() / 375.0;
}

int screenWidth()
{
    return platform::Screen::width();
}

int screenHeight()
{
    return platform::Screen::height();
}

// A screen of 375 gives 365, as 375 / 37.5 leaves a margin of 10.
int rowWidth()
{
    return qRound(screenWidth() - screenWidth() / 37.5);
}

int contentRight()
{
    return rowWidth() - platform::TableViewCell::AccessoryWidth - 4;
}

void setTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // name() writes the colour as #RRGGBB, so an alpha value does not reach the style sheet.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

// On a screen 667 points high the result is k itself, since 667 − 113 = 554.
qreal usableHeight(qreal k)
{
    return (screenHeight() - 113) * k / 554.0;
}

void setRowTextColor(QLabel *label, const QColor &color)
{
    // A label that already has a style sheet keeps taking its colour through it, and so does a
    // label that is not an eliding one, for which the cast gives null.
    auto *eliding = qobject_cast<platform::ElidingLabel *>(label);
    if (eliding && eliding->styleSheet().isEmpty())
        eliding->setTextColor(color);
    else
        setTextColor(label, color);
}

namespace {

// Sets no colour; both callers do that next, each in its own way.
platform::ElidingLabel *uncolouredLabel(QWidget *parent, const QRect &frame, const QString &text, qreal fontPoints,
                                        Qt::Alignment alignment)
{
    auto *l = new platform::ElidingLabel(parent);
    l->setText(text);
    l->setGeometry(frame);
    l->setFont(platform::Fonts::system(scaled(fontPoints)));
    l->setAlignment(alignment);
    return l;
}

} // namespace

QLabel *label(QWidget *parent, const QRect &frame, const QString &text, const QString &hexColor, qreal fontPoints,
              Qt::Alignment alignment)
{
    QLabel *l = uncolouredLabel(parent, frame, text, fontPoints, alignment);
    setTextColor(l, ui::colorWithHexString(hexColor));
    return l;
}

QLabel *cardLabel(QWidget *parent, const QRect &frame, const QString &text, const QString &hexColor, qreal fontPoints,
                  Qt::Alignment alignment)
{
    QLabel *l = uncolouredLabel(parent, frame, text, fontPoints, alignment);
    setRowTextColor(l, ui::colorWithHexString(hexColor));
    return l;
}

platform::ImageView *icon(QWidget *parent, const QRect &frame, const QString &imageName)
{
    auto *view = new platform::ImageView(parent);
    view->setGeometry(frame);
    view->setContentMode(platform::ImageView::ScaleAspectFit);
    view->setImageNamed(imageName);
    return view;
}

QPushButton *actionButton(QWidget *parent, const QRect &frame, const QString &title, const QString &color,
                          const QString &fill)
{
    auto *button = new QPushButton(title, parent);
    button->setGeometry(frame);
    button->setFont(platform::Fonts::system(scaled(14)));
    // The first arg fills %1 and %2 together, and the second puts the radius into %3: 5 on a
    // screen 375 wide.
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background-color: %2; border: none;"
                                         " border-radius: %3px; }")
                              .arg(color, fill)
                              .arg(screenWidth() / 75.0));
    return button;
}

int textWidth(const QString &text, qreal fontPoints)
{
    return QFontMetrics(platform::Fonts::system(scaled(fontPoints))).horizontalAdvance(text);
}

void frameRow(platform::TableViewCell *cell, bool outline)
{
    // Set before the early return, so a row without an outline gets the indicator too.
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    if (!outline)
        return;
    cell->setCornerRadius(screenWidth() / 75.0);
    cell->setBorder(0.6, QColor(199, 199, 199));
}

} // namespace orders
