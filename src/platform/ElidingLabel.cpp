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

bool ElidingLabel::elides() const
{
    if (wordWrap() || text().isEmpty() || !pixmap().isNull())
        return false;
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return false;
    return advanceOf(this, text()) > contentsRect().width();
}

QString ElidingLabel::shownText() const
{
    return elides() ? fontMetrics().elidedText(text(), m_elideMode, contentsRect().width()) : text();
}

void ElidingLabel::paintEvent(QPaintEvent *event)
{
    if (!elides()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

} // namespace platform
