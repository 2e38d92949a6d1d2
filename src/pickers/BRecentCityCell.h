#pragma once

#include "platform/TableViewCell.h"

#include <QStringList>

#include <functional>
#include <optional>

class QPushButton;

// "最近访问城市": the last two cities chosen in any picker.
class BRecentCityCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    using ButtonClickBlock = std::function<void(QPushButton *button)>;

    BRecentCityCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    // The preference the pickers keep the recent cities in.
    static inline const QString RecentKey = QStringLiteral("currentCity");

    QPushButton *firstButton = nullptr;
    QPushButton *secondButton = nullptr;
    ButtonClickBlock buttonClickBlock;
    // Read from the preference when first needed.
    QStringList currentArray();

    void buttonWhenClick(ButtonClickBlock block) { buttonClickBlock = std::move(block); }

protected:
    void layoutSubviews() override;

private:
    void layout(int SW);

    std::optional<QStringList> m_currentArray;
};
