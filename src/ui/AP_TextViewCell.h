#pragma once

#include "platform/TableViewCell.h"

#include <functional>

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

    std::function<void(const QString &)> blockNT;

    platform::TextView *textView() const { return m_textView; }

protected:
    void layoutSubviews() override;

private:
    void textViewDidChange();
    void textViewDidEndEditing();

    platform::TextView *m_textView;
};
