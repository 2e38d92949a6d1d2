#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// A refund application still under way: title, application date and the
// badge "退票申请中".
class reundingTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    reundingTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    QLabel *reunding_Status = nullptr;
    QLabel *ereunding_Date = nullptr;
};
