#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>

namespace platform {

// A one-line text field with the hooks the forms use: a character filter, a
// maximum length and the return key are asked; the begin, change and end of
// editing are told by signals.
class TextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextField(QWidget *parent = nullptr);

    // Asked before the field takes the focus; false keeps it from editing.
    std::function<bool()> shouldBeginEditing;
    // Asked for every edit by the user: the range [start, start + length) of
    // the old text becomes replacement. false undoes the edit.
    std::function<bool(int start, int length, const QString &replacement)> shouldChangeCharacters;
    // The return key; the field ends editing when it answers true (or is unset).
    std::function<bool()> shouldReturn;

    // Characters the user may type; others are dropped from what is typed or pasted.
    void setCharacterFilter(std::function<bool(QChar)> accepts) { m_accepts = std::move(accepts); }
    // At most this many characters (0: no limit).
    void setMaximumLength(int length);
    int maximumLength() const { return m_maximumLength; }

    // The text before the edit being asked about: text() already holds the
    // edit while shouldChangeCharacters runs. Else the same as text().
    const QString &textBeforeChange() const { return m_last; }

    // Ends editing: the field gives up the focus and the keyboard goes away.
    void resignFirstResponder();
    bool isEditing() const { return hasFocus(); }

    // The text as drawn: out of editing, one wider than the field ends in "…"
    // as the phone's fields do; text() is always the whole text.
    QString shownText() const;

signals:
    void didBeginEditing();
    // After every edit by the user that was let through, with the new text.
    void didChange(const QString &text);
    void didEndEditing();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onEdited(const QString &text);
    // Where the text is drawn, inside the frame, the margins and a clear button.
    QRect textRoom() const;

    std::function<bool(QChar)> m_accepts;
    int m_maximumLength = 0;
    QString m_last;
    bool m_reverting = false;
};

} // namespace platform
