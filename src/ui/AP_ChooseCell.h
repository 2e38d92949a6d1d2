#pragma once

#include "platform/TableViewCell.h"

namespace platform {
class ImageView;
class TextView;
}

// A row with a title, an image and a text area below them.
class AP_ChooseCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit AP_ChooseCell(Style style = Style::Default, const QString &reuseIdentifier = {},
                           QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    platform::ImageView *image() const { return m_image; }
    platform::TextView *textContent() const { return m_textContent; }

signals:
    // Kept for the owner; the row itself never sends it.
    void blockText(const QString &text);

protected:
    void layoutSubviews() override;

private:
    QLabel *m_title;
    platform::ImageView *m_image;
    platform::TextView *m_textContent;
};
