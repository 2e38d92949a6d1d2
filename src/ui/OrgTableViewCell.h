#pragma once

#include "platform/TableViewCell.h"

#include <QLabel>
#include <QRect>

#include <any>
#include <optional>

namespace platform {
class ImageView;
}

// A radio row with a title: the title on the left, the radio icon on the
// right ("icon_radio_unchecked" until the owner checks the row).
class OrgTableViewCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit OrgTableViewCell(Style style = Style::Default, const QString &reuseIdentifier = {},
                              QWidget *parent = nullptr);

    platform::ImageView *seleImageView() const { return m_seleImageView; }
    QLabel *leftLabelTitle() const { return m_leftLabelTitle; }

    // A department record: a copy is kept and its O_NAME becomes the title.
    template <class Record>
    void setModel(const Record &model)
    {
        m_model = model;
        m_leftLabelTitle->setText(model.O_NAME);
    }
    // The record last set, or null when none of that type was.
    template <class Record>
    const Record *model() const
    {
        return std::any_cast<Record>(&m_model);
    }

    // Puts the radio icon at a fixed frame of the content view instead of its
    // own place, for lists narrower than the screen.
    void setSeleImageFrame(const QRect &frame);

protected:
    void layoutSubviews() override;

private:
    platform::ImageView *m_seleImageView;
    QLabel *m_leftLabelTitle;
    std::any m_model;
    std::optional<QRect> m_seleImageFrame;
};
