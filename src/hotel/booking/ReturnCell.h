#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// The stay's row on the detail pages: check-in, check-out and the nights.
class ReturnCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("ReturnCell");
    ReturnCell();

    QLabel *startDate = nullptr;
    QLabel *endDate = nullptr;
    QLabel *numberDay = nullptr;

protected:
    void layoutSubviews() override;
};
