#pragma once

#include "platform/TableViewCell.h"

// A row with one right-aligned grey label near its right edge.
class AP_AppOneCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit AP_AppOneCell(Style style = Style::Default, const QString &reuseIdentifier = {},
                           QWidget *parent = nullptr);

    QLabel *str() const { return m_str; }

protected:
    void layoutSubviews() override;

private:
    QLabel *m_str;
};
