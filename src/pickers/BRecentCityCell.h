#pragma once

#include "platform/TableViewCell.h"

#include <QStringList>

#include <functional>
#include <optional>

class QPushButton;

// "最近访问城市": the last two cities chosen in pickers of one kind.
class BRecentCityCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    using ButtonClickBlock = std::function<void(QPushButton *button)>;

    // recentKey: the preference of the picker's kind of city.
    BRecentCityCell(Style style, const QString &reuseIdentifier, const QString &recentKey, QWidget *parent = nullptr);

    QPushButton *firstButton = nullptr;
    QPushButton *secondButton = nullptr;
    ButtonClickBlock buttonClickBlock;
    // Read from the kind's preference when first needed.
    QStringList currentArray();

    void buttonWhenClick(ButtonClickBlock block) { buttonClickBlock = std::move(block); }

protected:
    void layoutSubviews() override;

private:
    void layout(int SW);

    QString m_recentKey;
    std::optional<QStringList> m_currentArray;
};
