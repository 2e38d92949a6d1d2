#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// A centred one-line row; the search pages list their recent routes with it.
class CHTicketCommonlyUsedCityCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    CHTicketCommonlyUsedCityCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    QLabel *CommonlyUsedCityLabelCenter = nullptr;

private:
    void layout(int SW, int H);
};
