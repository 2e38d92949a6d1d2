/*
 * Wires a text view's change and end-of-editing signals to blockNT, so an unchanged text may be
 * reported a second time when editing ends.
 */
#include "AP_TextViewCell.h"

#include "platform/TextView.h"

AP_TextViewCell::AP_TextViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
    , m_textView(new platform::TextView(contentView()))
{
    m_textView->setEditable(true);
    m_textView->setStyleSheet(QStringLiteral("background: rgb(235, 235, 235); border: none;"));
    connect(m_textView, &platform::TextView::didChange, this, &AP_TextViewCell::textViewDidChange);
    connect(m_textView, &platform::TextView::didEndEditing, this, &AP_TextViewCell::textViewDidEndEditing);
}

void AP_TextViewCell::textViewDidChange()
{
    emit blockNT(m_textView->text());
}

void AP_TextViewCell::textViewDidEndEditing()
{
    // An emptied text has already gone out through textViewDidChange, so ending on an empty one
    // stays silent.
    if (!m_textView->text().isEmpty())
        emit blockNT(m_textView->text());
}

void AP_TextViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // Read after the base layout; a 320 by 60 content view leaves 290 by 44.
    m_textView->setGeometry(contentView()->rect().adjusted(15, 8, -15, -8));
}
