/*
 * Checks each user edit after QLineEdit has applied it: the new text is compared with the last
 * accepted one, the inserted part is cut down by the character filter and the length limit, the
 * owner is asked, and the field is rewritten if the outcome differs. m_last holds that accepted
 * text and is the base of the next comparison, so it has to follow text set from code as well as
 * edits. Painting is separate and shortens only what is drawn.
 */
#include "TextField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace platform {

TextField::TextField(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TextField::onEdited);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &changed) {
        // Set from code: the new base of the next edit. An edit undone while
        // it was announced still reports its own text afterwards: not a base.
        if (!m_reverting && !isModified() && changed == text())
            m_last = changed;
    });
}

void TextField::setMaximumLength(int length)
{
    m_maximumLength = length;
}

void TextField::resignFirstResponder()
{
    if (hasFocus())
        clearFocus();
}

void TextField::focusInEvent(QFocusEvent *event)
{
    if (shouldBeginEditing && !shouldBeginEditing()) {
        // The focus change is still being delivered here, so giving the focus up again waits for
        // the event loop.
        QMetaObject::invokeMethod(
            this, [this] { clearFocus(); }, Qt::QueuedConnection);
        return;
    }
    QLineEdit::focusInEvent(event);
    m_last = text();
    emit didBeginEditing();
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit didEndEditing();
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return ends here: QLineEdit never sees it, so returnPressed() is not emitted, and the
        // accepted event does not travel on to a parent.
        if (!shouldReturn || shouldReturn())
            resignFirstResponder();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QRect TextField::textRoom() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    room.adjust(2, 0, -2, 0); // the line edit's own margin beside the text
    for (const QToolButton *side : findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (side->isVisible())
            room.setRight(qMin(room.right(), side->x() - 1));
    return room;
}

QString TextField::shownText() const
{
    const QString whole = text();
    // While editing, the base class needs the whole text for its cursor and scrolling. The other
    // echo modes and the empty field are left to it too, as it draws the mask and the placeholder.
    if (hasFocus() || echoMode() != Normal || whole.isEmpty())
        return whole;
    const int room = textRoom().width();
    if (fontMetrics().horizontalAdvance(whole) <= room)
        return whole;
    return fontMetrics().elidedText(whole, Qt::ElideRight, room);
}

void TextField::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(textRoom(), int(QStyle::visualAlignment(layoutDirection(), alignment())), shown);
}

void TextField::onEdited(const QString &edited)
{
    if (m_reverting)
        return;
    const QString old = m_last;
    // The changed range: the common head and tail of the old and new texts.
    int head = 0;
    // From "abcd" to "abXd" the head is 2 and the tail 1, so "X" replaces one character at 2. The
    // tail may not run into the head: "aa" to "aaa" gives head 2 and tail 0, an insertion of one
    // "a" at 2.
    while (head < old.size() && head < edited.size() && old[head] == edited[head])
        ++head;
    int tail = 0;
    while (tail < old.size() - head && tail < edited.size() - head
           && old[old.size() - 1 - tail] == edited[edited.size() - 1 - tail])
        ++tail;
    QString replacement = edited.mid(head, edited.size() - head - tail);
    const int length = old.size() - head - tail;

    if (m_accepts) {
        QString kept;
        for (const QChar c : replacement)
            if (m_accepts(c))
                kept.append(c);
        replacement = kept;
    }
    if (m_maximumLength > 0) {
        // Room is what the untouched characters leave. With a limit of 5, replacing the "b" of
        // "abcd" by "xyz" keeps 3 characters, leaves room for 2 and inserts "xy". Room is negative
        // when code has set a text over the limit, hence the qMax below.
        const int room = m_maximumLength - (old.size() - length);
        if (replacement.size() > room)
            replacement.truncate(qMax(0, room));
    }
    // The owner sees the replacement as already filtered and shortened, which may be empty.
    const bool allowed = !shouldChangeCharacters || shouldChangeCharacters(head, length, replacement);
    const QString result = allowed ? old.left(head) + replacement + old.mid(head + length) : old;
    if (result != edited) {
        // setText() emits textChanged; the flag keeps that from moving m_last before the edit is
        // settled. It also puts the cursor at the end, so the cursor is set again behind the
        // inserted part, or at the start of a refused change.
        m_reverting = true;
        setText(result);
        setCursorPosition(allowed ? head + int(replacement.size()) : head);
        m_reverting = false;
    }
    if (result == old)
        return;
    // Updated before the signal, so a slot finds textBeforeChange() equal to the new text.
    m_last = result;
    emit didChange(result);
}

} // namespace platform
