/*
 * Declares a bar that reports to a single owner through assignable callbacks rather than signals,
 * so assigning one replaces the previous handler.
 */
#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace platform {

class TextField;

// A search field with a "取消" button that shows while searching.
class SearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit SearchBar(QWidget *parent = nullptr);

    TextField *textField() const { return m_field; }
    QPushButton *cancelButton() const { return m_cancel; }
    QString text() const;
    void setText(const QString &text);
    void setPlaceholder(const QString &placeholder);
    void setShowsCancelButton(bool shows);

    std::function<void()> didBeginEditing;
    // Runs for setText() too when the text differs, so a handler that sets the text is entered
    // again.
    std::function<void(const QString &text)> textDidChange;
    std::function<void()> cancelButtonClicked;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layout(int W, int H);

    TextField *m_field;
    QPushButton *m_cancel;
};

} // namespace platform
