#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// A traveller of the application detail: the name and the masked document.
class pressangersTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit pressangersTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    QLabel *passengerName = nullptr;
    QLabel *nationalityLab = nullptr;

protected:
    void layoutSubviews() override;
};
