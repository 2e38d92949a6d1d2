/*
 * Lays out one button per city name in a grid of three columns and passes clicks on to
 * buttonClickBlock. The constructor hands its names to initButtons(), which can be called again
 * with a new list; layoutSubviews() repeats the placement.
 */
#include "BHotCityCell.h"

#include "CityButtons.h"
#include "platform/Screen.h"

#include <QPushButton>

BHotCityCell::BHotCityCell(Style style, const QString &reuseIdentifier, const QStringList &array, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    setBackgroundColor(QColor(250, 250, 250));
    setSelectionStyle(SelectionStyle::None);
    initButtons(array);
}

void BHotCityCell::initButtons(const QStringList &names)
{
    // The old buttons go first, otherwise they would stay on the row beneath the new ones.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (const QString &name : names) {
        QPushButton *button = pickers::makeCityButton(contentView(), 0.8);
        button->setText(name);
        button->show();
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (buttonClickBlock)
                buttonClickBlock(button);
        });
        m_buttons.append(button);
    }
    layout(platform::Screen::width());
}

void BHotCityCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    layout(platform::Screen::width());
}

void BHotCityCell::layout(int SW)
{
    const int w = pickers::cityButtonWidth(SW);
    // Column is i % 3, row is i / 3, and a row takes 36 + 15 = 51. With w = 100, button 4 sits in
    // column 1, row 1, at x = 130, y = 66.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry((i % 3) * (w + 15) + 15, (i / 3) * 51 + 15, w, 36);
}
