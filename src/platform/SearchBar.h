#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace platform {

class TextField;

// A search field on a tinted bar. The owner hears of every change of the
// text and of the keyboard's search key.
class SearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit SearchBar(QWidget *parent = nullptr);

    TextField *textField() const { return m_field; }
    QString text() const;
    void setText(const QString &text);
    void setPlaceholder(const QString &placeholder);
    void setBarTintColor(const QColor &color);

    std::function<void(const QString &text)> textDidChange;
    std::function<void()> searchButtonClicked;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TextField *m_field;
};

} // namespace platform
