/*
 * Shows a picker row as a flat button with two child labels, the caption and the chosen value. The
 * button takes the clicks and the labels hold the texts, so reading or changing the value goes
 * straight to its label. Each resize places both labels again.
 */
#include "PickerRowButton.h"

#include "platform/Fonts.h"

#include <QLabel>

PickerRowButton::PickerRowButton(const QString &caption, const QString &value, QWidget *parent)
    : QPushButton(parent)
    , m_caption(new QLabel(caption, this))
    , m_value(new QLabel(value, this))
{
    setFlat(true);
    // The type selector keeps the background and border off the child labels.
    setStyleSheet(QStringLiteral("PickerRowButton { background: white; border: none; "
                                 "border-bottom: 1px solid rgb(235, 235, 235); }"));
    m_caption->setFont(platform::Fonts::system(15));
    m_value->setFont(platform::Fonts::system(15));
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Presses on the texts pass through to the button, which would otherwise miss them.
    for (QLabel *label : {m_caption, m_value})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::WindowText, QColor(0x6d, 0x6d, 0x6d));
    m_caption->setPalette(palette);
}

QString PickerRowButton::caption() const
{
    return m_caption->text();
}

QString PickerRowButton::value() const
{
    return m_value->text();
}

void PickerRowButton::setValue(const QString &value)
{
    m_value->setText(value);
}

void PickerRowButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    layout(width(), height());
}

void PickerRowButton::layout(int W, int H)
{
    m_caption->setGeometry(15, 0, W / 3, H);
    // At width 360 the value spans 120 to 345, leaving the same 15 margin as the caption has on
    // the left.
    m_value->setGeometry(W / 3, 0, W - W / 3 - 15, H);
}
