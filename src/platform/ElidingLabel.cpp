#include "ElidingLabel.h"

#include "TextSizes.h"

#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace platform {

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
    return drawsOneLine() && platform::textAdvance(this, text()) > contentsRect().width();
}

QString ElidingLabel::shownText() const
{
    return elides() ? fontMetrics().elidedText(text(), m_elideMode, contentsRect().width()) : text();
}

int ElidingLabel::textAdvance() const
{
    return text().isEmpty() ? 0 : platform::textAdvance(this, text());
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
