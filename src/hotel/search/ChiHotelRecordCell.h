#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// A row of the search page's history: one centred keyword (or the heading).
class ChiHotelRecordCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("ChiHotelRecordCell");
    ChiHotelRecordCell();

    void setText(const QString &text, bool heading);
    QLabel *label = nullptr;

protected:
    void layoutSubviews() override;
};
