#pragma once

#include "platform/TableViewCell.h"

namespace platform {
class ImageView;
}

// A traveller-editor row: icon, name, right-aligned value and an arrow. The
// owner fills the icon and both labels.
class modifyUserCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit modifyUserCell(Style style = Style::Default, const QString &reuseIdentifier = {},
                            QWidget *parent = nullptr);

    platform::ImageView *icon() const { return m_icon; }
    QLabel *leftLabel() const { return m_leftLabel; }
    QLabel *rightLabel() const { return m_rightLabel; }

protected:
    void layoutSubviews() override;

private:
    platform::ImageView *m_icon;
    QLabel *m_leftLabel;
    QLabel *m_rightLabel;
    platform::ImageView *m_arrow;
};
