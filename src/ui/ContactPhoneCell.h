#pragma once

#include "platform/TableViewCell.h"
#include "platform/TextField.h"

class QToolButton;

namespace platform {
class ImageView;
}

// The contact mobile entry row: phone icon, "联系手机", the number field and
// a clear button. The owner reads the number from textFileRight and hears the
// clear button through blockTEL.
class ContactPhoneCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit ContactPhoneCell(Style style = Style::Default, const QString &reuseIdentifier = {},
                              QWidget *parent = nullptr);

    platform::TextField *textFileRight() const { return m_textFileRight; }
    QToolButton *rightBtnImage() const { return m_rightBtnImage; }
    QLabel *leftLabel() const { return m_leftLabel; }
    platform::ImageView *leftImg() const { return m_leftImg; }

    // Empties the field and tells blockTEL with "", even when it was empty.
    void deleteText(QObject *sender = nullptr);

signals:
    void blockTEL(const QString &text);

protected:
    void layoutSubviews() override;

private:
    void awakeFromNib();

    platform::TextField *m_textFileRight;
    QToolButton *m_rightBtnImage;
    QLabel *m_leftLabel;
    platform::ImageView *m_leftImg;
};
