/*
 * Declares a table row that keeps its city buttons in a list and reports clicks through a
 * replaceable callback.
 */
#pragma once

#include "platform/TableViewCell.h"

#include <QList>
#include <QStringList>

#include <functional>

class QPushButton;

// "热门城市": a button per hot city, three to a row.
class BHotCityCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    using ButtonClickBlock = std::function<void(QPushButton *button)>;

    BHotCityCell(Style style, const QString &reuseIdentifier, const QStringList &array, QWidget *parent = nullptr);

    // Looked up at the moment of a click, so it may be set after construction; while empty, clicks
    // do nothing.
    ButtonClickBlock buttonClickBlock;
    void buttonWhenClick(ButtonClickBlock block) { buttonClickBlock = std::move(block); }
    void initButtons(const QStringList &names);
    QList<QPushButton *> buttons() const { return m_buttons; }

protected:
    void layoutSubviews() override;

private:
    void layout(int SW);

    // In the order of the names; the index decides the place in the grid.
    QList<QPushButton *> m_buttons;
};
