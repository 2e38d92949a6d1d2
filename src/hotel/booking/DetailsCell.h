#pragma once

#include "platform/TableViewCell.h"

#include <functional>

class QLabel;
namespace ui {
class Button;
}

// A hotel's title with its address and all-pictures buttons; no page shows it yet.
class DetailsCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("DetailsCell");
    DetailsCell();

    QLabel *title = nullptr;
    ui::Button *address = nullptr;
    ui::Button *allHotelImage = nullptr;
    std::function<void()> detailsBlock;

    // Does nothing: neither button has an action of its own.
    void add();

protected:
    void layoutSubviews() override;
};
