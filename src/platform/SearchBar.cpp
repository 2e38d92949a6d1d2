/*
 * Lays out a text field and a cancel button by hand and passes their signals on to the owner's
 * callbacks. A callback left empty is skipped. The button starts hidden, and showing or hiding it
 * changes the width left for the field.
 */
#include "SearchBar.h"

#include "TextField.h"

#include <QPainter>
#include <QPushButton>

namespace platform {

namespace {
constexpr int CancelWidth = 50;
}

SearchBar::SearchBar(QWidget *parent)
    : QWidget(parent)
    , m_field(new TextField(this))
    , m_cancel(new QPushButton(QStringLiteral("取消"), this))
{
    m_field->setClearButtonEnabled(true);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none; border-radius: 5px; "
                                          "padding-left: 6px; }"));
    m_cancel->setFlat(true);
    m_cancel->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #079ceb; }"));
    m_cancel->hide();
    connect(m_field, &TextField::didBeginEditing, this, [this] {
        if (didBeginEditing)
            didBeginEditing();
    });
    // Every change, typed or cleared with the clear button.
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (textDidChange)
            textDidChange(text);
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (cancelButtonClicked)
            cancelButtonClicked();
    });
}

QString SearchBar::text() const
{
    return m_field->text();
}

void SearchBar::setText(const QString &text)
{
    m_field->setText(text);
}

void SearchBar::setPlaceholder(const QString &placeholder)
{
    m_field->setPlaceholderText(placeholder);
}

void SearchBar::setShowsCancelButton(bool shows)
{
    m_cancel->setVisible(shows);
    // Changing the button's visibility does not resize the bar, so no resize event would refit the
    // field.
    layout(width(), height());
}

void SearchBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout(width(), height());
}

void SearchBar::layout(int W, int H)
{
    // At a width of 320 the field spans 8 to 270 with the button shown, ending where the button
    // begins, and 8 to 312 without it.
    const int right = m_cancel->isVisible() ? CancelWidth : 8;
    m_field->setGeometry(8, 7, W - 8 - right, H - 14);
    m_cancel->setGeometry(W - CancelWidth, 0, CancelWidth, H);
}

void SearchBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(201, 201, 206));
}

} // namespace platform
