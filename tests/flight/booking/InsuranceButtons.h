#pragma once

#include "support/TestHelpers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QStringList>
#include <QWidget>

// A traveller row's insurance buttons, one per leg, as a screen reader hears
// them: by the caption "航意险" beside them, then by the flight and copies shown.
namespace insurance_buttons {

inline QList<QAbstractButton *> shown(QWidget *row)
{
    QList<QAbstractButton *> buttons;
    if (row)
        for (auto *button : row->findChildren<QAbstractButton *>())
            if (button->isVisible() && testing_support::accessibleText(button) == QStringLiteral("航意险"))
                buttons << button;
    return buttons;
}

// What each leg's button says after its caption, in order.
inline QStringList heard(QWidget *row)
{
    QStringList heard;
    for (QAbstractButton *button : shown(row))
        heard << testing_support::accessibleText(button, QAccessible::Description);
    return heard;
}

// The leg's button that says what; null when none does.
inline QAbstractButton *saying(QWidget *row, const QString &what)
{
    for (QAbstractButton *button : shown(row))
        if (testing_support::accessibleText(button, QAccessible::Description) == what)
            return button;
    return nullptr;
}

} // namespace insurance_buttons
