#pragma once

#include "platform/TableViewCell.h"

namespace platform {
class TextView;
}

// A row holding a text area; every change, and the end of editing with a
// text, goes to blockNT.
class AP_TextViewCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit AP_TextViewCell(Style style = Style::Default, const QString &reuseIdentifier = {},
                             QWidget *parent = nullptr);

    platform::TextView *textView() const { return m_textView; }

signals:
    void blockNT(const QString &text);

protected:
    void layoutSubviews() override;

private:
    void textViewDidChange();
    void textViewDidEndEditing();

    platform::TextView *m_textView;
};
