#include "PriceLabel.h"

#include "ui/UIColorHex.h"

#include <QEvent>
#include <QPainter>
#include <QTextCharFormat>

#include <cmath>

namespace hotel {

namespace {

QTextCharFormat run(const QString &color, int pixels)
{
    QTextCharFormat format;
    format.setForeground(ui::colorWithHexString(color));
    format.setFontWeight(QFont::Bold);
    QFont font;
    font.setPixelSize(pixels);
    format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    return format;
}

} // namespace

PriceLabel::PriceLabel(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void PriceLabel::setDigits(const QString &digits)
{
    if (digits == m_digits && !text().isEmpty())
        return;
    m_digits = digits;
    setText(QStringLiteral("¥%1起").arg(digits));
    m_laidOut = false;
    update();
}

void PriceLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_laidOut = false;
}

// One line, the label's font with each run's size, weight and colour, as
// the markup "<span style=…>¥</span><span …>474</span><span …>起</span>"
// gave them.
void PriceLabel::layOut()
{
    const QString shown = text();
    const int sign = 1;
    const int end = int(shown.size()) - 1;
    m_layout.clearLayout();
    m_layout.setText(shown);
    m_layout.setFont(font());
    QTextOption option(Qt::AlignRight);
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.setFormats({{0, sign, run(QStringLiteral("#fd8231"), 10)},
                         {sign, end - sign, run(QStringLiteral("#fd8231"), 14)},
                         {end, 1, run(QStringLiteral("#6d6d6d"), 10)}});
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    if (line.isValid()) {
        // A price wider than the label starts at its left and is cut at its
        // right, as the label's document grew to hold it.
        line.setLineWidth(contentsRect().width());
        if (line.naturalTextWidth() > line.width())
            line.setLineWidth(line.naturalTextWidth());
        line.setPosition(QPointF(0, 0));
    }
    m_layout.endLayout();
    // The three runs' glyphs, placed once, drawn in their colours at each paint.
    m_runs.clear();
    const QList<QTextLayout::FormatRange> runs = m_layout.formats();
    for (const QTextLayout::FormatRange &range : runs)
        for (const QGlyphRun &glyphs : m_layout.glyphRuns(range.start, range.length))
            m_runs.append({glyphs, range.format.foreground().color()});
    m_laidOut = true;
    m_laidOutWidth = contentsRect().width();
}

void PriceLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    const QRect box = contentsRect();
    if (!m_laidOut || box.width() != m_laidOutWidth)
        layOut();
    if (m_layout.lineCount() == 0)
        return;
    // Centred down the label as a label centres its document; where half a
    // pixel is left over, the label's glyphs land on the row above.
    const qreal top = std::floor(qMax((box.height() - m_layout.lineAt(0).height()) / 2, qreal(0)));
    QPainter painter(this);
    painter.translate(QPointF(box.x(), box.y() + top));
    painter.setClipRect(QRectF(0, 0, box.width(), box.height()));
    for (const auto &[glyphs, color] : std::as_const(m_runs)) {
        painter.setPen(color);
        painter.drawGlyphRun(QPointF(0, 0), glyphs);
    }
}

} // namespace hotel
