#pragma once

#include "platform/TableViewCell.h"

namespace platform {
class ImageView;
}

// A radio row of the flight fill-in page's choosers: the choice's text on
// the left, the radio icon on the right, and an optional icon before it.
class AP_ChooseBackTableViewCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit AP_ChooseBackTableViewCell(Style style = Style::Default,
                                        const QString &reuseIdentifier = QStringLiteral("AP_ChooseBackTableViewCell"),
                                        QWidget *parent = nullptr);

    QLabel *leftTitle() const { return m_leftTitle; }
    platform::ImageView *rightBtn() const { return m_rightBtn; }
    platform::ImageView *img() const { return m_img; }

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    // Shows "icon_radio_checked" or "icon_radio_unchecked".
    void setChecked(bool checked);

protected:
    void layoutSubviews() override;

private:
    QLabel *m_leftTitle;
    platform::ImageView *m_rightBtn;
    platform::ImageView *m_img;
    QString m_text;
};
