#include "SearchBar.h"

#include "TextField.h"

namespace platform {

SearchBar::SearchBar(QWidget *parent)
    : QWidget(parent)
    , m_field(new TextField(this))
{
    setAutoFillBackground(true);
    setBarTintColor(QColor(0xc9, 0xc9, 0xce));
    m_field->setClearButtonEnabled(true);
    m_field->setStyleSheet(QStringLiteral("background: white; border: none; border-radius: 5px; padding-left: 6px;"));
    m_field->didChange = [this](const QString &text) {
        if (textDidChange)
            textDidChange(text);
    };
    m_field->shouldReturn = [this] {
        if (searchButtonClicked)
            searchButtonClicked();
        return true;
    };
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

void SearchBar::setBarTintColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void SearchBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_field->setGeometry(8, 7, qMax(0, width() - 16), qMax(0, height() - 14));
}

} // namespace platform
