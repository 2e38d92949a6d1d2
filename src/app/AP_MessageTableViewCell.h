#pragma once

#include "platform/TableViewCell.h"

class QLabel;

namespace platform {
class ImageView;
}

// A row of the home message list: a small mark and the message.
class AP_MessageTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    AP_MessageTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    platform::ImageView *cellImageView() const { return m_cellImageView; }
    QLabel *massageLabel() const { return m_massageLabel; }

protected:
    void layoutSubviews() override;

private:
    void loadUI();

    platform::ImageView *m_cellImageView = nullptr;
    QLabel *m_massageLabel = nullptr;
};
