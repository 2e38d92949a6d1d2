#include "ElidingLabel.h"

#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace platform {

namespace {

// A list's rows show the same few texts (airports, times, prices) in the
// same fonts, opening after opening: each width is measured once.
int advanceOf(const QWidget *label, const QString &text)
{
    // The font's sizes in points depend on the screen's dots per inch.
    using Key = std::pair<std::pair<QFont, int>, QString>;
    static QHash<Key, int> known;
    const Key key{{label->font(), label->logicalDpiY()}, text};
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    if (known.size() >= 4096)
        known.clear();
    const int advance = label->fontMetrics().horizontalAdvance(text);
    known.insert(key, advance);
    return advance;
}

} // namespace

ElidingLabel::ElidingLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ElidingLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    update();
}

bool ElidingLabel::drawsOneLine() const
{
    if (wordWrap() || text().isEmpty() || !pixmap().isNull())
        return false;
    return textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
}

bool ElidingLabel::elides() const
{
    return drawsOneLine() && advanceOf(this, text()) > contentsRect().width();
}

QString ElidingLabel::shownText() const
{
    return elides() ? fontMetrics().elidedText(text(), m_elideMode, contentsRect().width()) : text();
}

int ElidingLabel::textAdvance() const
{
    return text().isEmpty() ? 0 : advanceOf(this, text());
}

void ElidingLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
    update();
}

void ElidingLabel::paintEvent(QPaintEvent *event)
{
    // A label draws a page sheet's colour over its palette's; one coloured
    // here draws its own, as a sheet of its own would have it.
    const bool coloured = m_textColor.isValid() && styleSheet().isEmpty() && drawsOneLine();
    if (!coloured && !elides()) {
        QLabel::paintEvent(event);
        return;
    }
    QPalette shown = palette();
    // In a list the text takes the role the list's base gives it, not WindowText.
    if (coloured)
        shown.setColor(foregroundRole(), m_textColor);
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), shown, isEnabled(), shownText(),
                          foregroundRole());
}

} // namespace platform
