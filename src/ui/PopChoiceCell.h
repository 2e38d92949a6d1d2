#pragma once

#include "platform/TableViewCell.h"

namespace platform {
class ImageView;
}

// A row of the choice pop-ups: the row's text and an 18-point radio icon
// whose left edge sits radioInset points left of the row's right edge.
class PopChoiceCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static constexpr int RadioSide = 18;

    PopChoiceCell(Style style, int radioInset, const QString &reuseIdentifier, QWidget *parent = nullptr);

    platform::ImageView *radio() const { return m_radio; }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

protected:
    void layoutSubviews() override;

private:
    platform::ImageView *m_radio;
    int m_radioInset;
    bool m_checked = false;
};
