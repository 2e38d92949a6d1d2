/*
 * Renders the document from m_text whenever the text, the editability or the detectors change:
 * plain while editable or without detectors, else as HTML with anchors. A click on an anchor ends
 * in activate(). What the user types goes into the document only, so m_text lags behind until
 * editing is switched off. Key presses and pasted text are put to shouldChangeText before the base
 * class applies them.
 */
#include "TextView.h"

#include "Dialler.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextCursor>

namespace platform {

namespace {

std::function<void(const QUrl &)> &linkOpener()
{
    static std::function<void(const QUrl &)> opener;
    return opener;
}

// Links first, so digits inside an address stay part of it. Numbers are
// Chinese mobiles, area-code landlines and 400/800 service lines, so dates
// and order numbers stay plain text.
const QRegularExpression &detector()
{
    // The lookarounds refuse a number that touches another digit or a hyphen, so eleven digits
    // within a longer order number are not taken for a mobile.
    static const QRegularExpression re(QStringLiteral(
        R"((?<link>(?:https?://|www\.)[^\s<>"，。、）)]+))"
        R"(|(?<![\d+-])(?<phone>(?:\+?86[ -]?)?1[3-9]\d{9}|0\d{2,3}-?\d{7,8}|[48]00-?\d{3}-?\d{4})(?![\d-]))"));
    return re;
}

QString anchor(const QString &href, const QString &text)
{
    // Both values go in with one arg() call: in a chain of two, a "%20" inside the address would
    // be taken for a place marker by the second.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), text.toHtmlEscaped());
}

QString linkHref(const QString &text)
{
    // Without a scheme the address would be read as a relative URL.
    return text.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ? QStringLiteral("http://") + text : text;
}

} // namespace

TextView::TextView(QWidget *parent)
    : QTextBrowser(parent)
{
    // Otherwise QTextBrowser would follow a clicked link itself and replace the text shown;
    // anchorClicked is emitted all the same.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTextBrowser::anchorClicked, this, &TextView::activate);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_rendering)
            emit didChange(toPlainText());
    });
}

void TextView::setText(const QString &text)
{
    m_text = text;
    render();
}

void TextView::setEditable(bool editable)
{
    if (editable == isEditable())
        return;
    // Fetches what was typed before render() rewrites the document; without it the text from
    // before editing would come back.
    if (isEditable())
        m_text = toPlainText();
    setReadOnly(!editable);
    // setReadOnly() chooses interaction flags of its own, so these have to come after it.
    setTextInteractionFlags(editable ? Qt::TextEditorInteraction
                                     : Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
    render();
}

void TextView::setDataDetectors(DataDetectors detectors)
{
    m_detectors = detectors;
    render();
}

void TextView::render()
{
    m_rendering = true;
    if (isEditable() || !m_detectors)
        setPlainText(m_text);
    else
        setHtml(detectedHtml());
    m_rendering = false;
}

QString TextView::detectedHtml() const
{
    // Copies the text piece by piece, with done marking the end of the last match. A match whose
    // detector is off, or a number without a Dialler address, stays plain but is still consumed,
    // so digits inside a link never turn into a phone number.
    QString html;
    qsizetype done = 0;
    auto it = detector().globalMatch(m_text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const bool link = match.capturedLength(QStringLiteral("link")) > 0;
        const QString found = match.captured();
        QString piece = found.toHtmlEscaped();
        if (link && m_detectors.testFlag(Links))
            piece = anchor(linkHref(found), found);
        else if (!link && m_detectors.testFlag(PhoneNumbers) && !Dialler::address(found).isEmpty())
            piece = anchor(Dialler::address(found), found);
        html += m_text.mid(done, match.capturedStart() - done).toHtmlEscaped() + piece;
        done = match.capturedEnd();
    }
    html += m_text.mid(done).toHtmlEscaped();
    // pre-wrap keeps the line breaks and runs of spaces that HTML would otherwise collapse.
    return QStringLiteral("<p style=\"white-space: pre-wrap; margin: 0\">%1</p>").arg(html);
}

void TextView::activate(const QUrl &url)
{
    if (Dialler::open(url))
        return;
    if (linkOpener())
        linkOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

void TextView::setLinkOpener(std::function<void(const QUrl &)> opener)
{
    linkOpener() = std::move(opener);
}

void TextView::focusInEvent(QFocusEvent *event)
{
    if (isEditable() && shouldBeginEditing && !shouldBeginEditing()) {
        clearFocus();
        return;
    }
    QTextBrowser::focusInEvent(event);
    if (isEditable())
        emit didBeginEditing();
}

void TextView::focusOutEvent(QFocusEvent *event)
{
    QTextBrowser::focusOutEvent(event);
    if (isEditable())
        emit didEndEditing();
}

bool TextView::allowsChange(const QString &replacement, int deleteStep) const
{
    if (!shouldChangeText)
        return true;
    // A selection is the range itself. Without one, a delete key covers one neighbour: with the
    // cursor at 5, Backspace asks about (4, 1) and Delete about (5, 1). At either end of the text
    // the range stays empty, but the owner is still asked. characterCount() includes the closing
    // paragraph separator, hence the - 1.
    const QTextCursor cursor = textCursor();
    int start = cursor.selectionStart();
    int length = cursor.selectionEnd() - start;
    if (length == 0 && deleteStep < 0 && start > 0) {
        start -= 1;
        length = 1;
    } else if (length == 0 && deleteStep > 0 && start < document()->characterCount() - 1) {
        length = 1;
    }
    return shouldChangeText(start, length, replacement);
}

void TextView::keyPressEvent(QKeyEvent *event)
{
    if (isEditable()) {
        const bool back = event->key() == Qt::Key_Backspace;
        const bool forward = event->key() == Qt::Key_Delete;
        const QString typed =
            event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? QStringLiteral("\n") : event->text();
        // Arrow keys and control shortcuts carry no printable text and pass without a question; a
        // paste is asked about in insertFromMimeData().
        const bool edits = back || forward || (!typed.isEmpty() && (typed.at(0).isPrint() || typed == u"\n"));
        if (edits && !allowsChange(back || forward ? QString() : typed, back ? -1 : (forward ? 1 : 0))) {
            event->accept();
            return;
        }
    }
    QTextBrowser::keyPressEvent(event);
}

void TextView::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText() && !allowsChange(source->text()))
        return;
    QTextBrowser::insertFromMimeData(source);
}

} // namespace platform
