/*
 * Shows up to two remembered cities as buttons side by side. The constructor reads the names
 * through currentArray(), which fetches them from the preferences once and keeps them, so a row
 * already made does not follow later changes to the preference. Clicks on either button reach
 * buttonClickBlock.
 */
#include "BRecentCityCell.h"

#include "CityButtons.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"

#include <QPushButton>

BRecentCityCell::BRecentCityCell(Style style, const QString &reuseIdentifier, const QString &recentKey, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
    , m_recentKey(recentKey)
{
    setBackgroundColor(QColor(250, 250, 250));
    setSelectionStyle(SelectionStyle::None);
    firstButton = pickers::makeCityButton(contentView(), 1);
    secondButton = pickers::makeCityButton(contentView(), 0.8);
    for (QPushButton *button : {firstButton, secondButton}) {
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (buttonClickBlock)
                buttonClickBlock(button);
        });
    }
    const QStringList recent = currentArray();
    if (recent.size() >= 2) {
        firstButton->setText(recent[0]);
        secondButton->setText(recent[1]);
    } else if (recent.size() == 1) {
        // With a single city the second button has nothing to offer and is hidden.
        firstButton->setText(recent[0]);
        secondButton->hide();
    }
    layout(platform::Screen::width());
}

QStringList BRecentCityCell::currentArray()
{
    // The optional tells "not read yet" from "read and empty", so an empty list is not fetched
    // again.
    if (!m_currentArray)
        m_currentArray = platform::Preferences::standard().objectForKey(m_recentKey).toStringList();
    return *m_currentArray;
}

void BRecentCityCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    layout(platform::Screen::width());
}

void BRecentCityCell::layout(int SW)
{
    const int w = pickers::cityButtonWidth(SW);
    firstButton->setGeometry(15, 15, w, 36);
    // One margin, the first button and a gap: 15 + w + 15. With w = 100 it starts at 130.
    secondButton->setGeometry(w + 30, 15, w, 36);
}
