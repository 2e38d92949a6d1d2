#pragma once

#include "platform/TableViewCell.h"

namespace platform {
class ImageView;
class TextView;
}

// The "其它" row of the reason chooser: its caption and radio mark, and a
// text box below them for a reason of the traveller's own.
class OtherTextViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit OtherTextViewCell(const QString &reuseIdentifier = QStringLiteral("OtherTextViewCell"),
                               QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    platform::ImageView *selectImage() const { return m_selectImage; }
    platform::TextView *textView() const { return m_textView; }

protected:
    void layoutSubviews() override;

private:
    QLabel *m_title;
    platform::ImageView *m_selectImage;
    platform::TextView *m_textView;
};
