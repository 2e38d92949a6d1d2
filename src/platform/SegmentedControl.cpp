/*
 * Builds a row of buttons that act as one switch and paint themselves from a small look. A user's
 * click passes through setSelectedSegmentIndex(), which updates the group's selection and restyles
 * the row, and then reaches valueChanged. restyle() derives the look of each segment from the
 * selection, the tint and the title fonts and colours, so a setter that changes one of these calls
 * it afterwards. Geometry is handled separately, on resize.
 */
#include "SegmentedControl.h"

#include "Accessibility.h"

#include <QPainter>
#include <QStyle>

namespace platform {

SegmentButton::SegmentButton(const QString &title, QWidget *parent)
    : QPushButton(title, parent)
{
    Accessibility::install();
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
}

void SegmentButton::setLook(const Look &look)
{
    // An equal look causes no repaint, which lets restyle() run over the whole row while only the
    // changed segments draw again.
    if (m_look == look)
        return;
    m_look = look;
    update();
}

// Painted here rather than by a style sheet per segment: polishing and
// drawing through sheets, set again at every choice, was most of what a
// switch cost its page. The pixels are the sheet's.
void SegmentButton::paintEvent(QPaintEvent *event)
{
    if (!m_look) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QRect inside = rect();
    if (m_look->fill.isValid())
        painter.fillRect(inside, m_look->fill);
    if (m_look->border.isValid()) {
        const int w = width();
        const int h = height();
        painter.fillRect(0, 0, w, 1, m_look->border);
        painter.fillRect(0, h - 1, w, 1, m_look->border);
        // The side strips leave out the top and bottom rows, so a translucent border colour is not
        // laid twice at the corners.
        painter.fillRect(0, 1, 1, h - 2, m_look->border);
        painter.fillRect(w - 1, 1, 1, h - 2, m_look->border);
        inside.adjust(1, 1, -1, -1);
    }
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
        flags |= Qt::TextHideMnemonic;
    painter.setPen(m_look->title);
    painter.drawText(inside, flags, text());
}

SegmentedControl::SegmentedControl(const QStringList &titles, QWidget *parent)
    : TabGroup(parent)
{
    for (int i = 0; i < titles.size(); ++i) {
        auto *segment = new SegmentButton(titles.at(i), this);
        connect(segment, &QPushButton::clicked, this, [this, i] {
            if (i == selectedIndex())
                return;
            // The selection moves before the callback, so a handler that reads
            // selectedSegmentIndex() gets the new index.
            setSelectedSegmentIndex(i);
            if (valueChanged)
                valueChanged(i);
        });
        addTab(segment);
    }
    restyle();
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    setSelectedIndex(index >= 0 && index < count() ? index : NoSegment);
    restyle();
}

QString SegmentedControl::titleForSegmentAtIndex(int index) const
{
    const QPushButton *segment = this->segment(index);
    return segment ? segment->text() : QString();
}

void SegmentedControl::setTitle(const QString &title, int index)
{
    if (QPushButton *segment = this->segment(index))
        segment->setText(title);
}

void SegmentedControl::setTintColor(const QColor &color)
{
    m_tint = color;
    restyle();
}

void SegmentedControl::setTitleLook(const QFont &font, const QColor &color, bool selected)
{
    // The first title look switches the control to bare titles, and no method here switches it
    // back; the tint no longer shows from then on.
    if (!m_titlesOnly) {
        // Bare titles on white from now on.
        m_titlesOnly = true;
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
    }
    (selected ? m_selectedFont : m_normalFont) = font;
    (selected ? m_selectedColor : m_normalColor) = color;
    restyle();
}

void SegmentedControl::restyle()
{
    for (int i = 0; i < count(); ++i) {
        const bool selected = i == selectedIndex();
        // The cast relies on the tabs being SegmentButtons, as the constructor adds them.
        auto *segment = static_cast<SegmentButton *>(tab(i));
        if (m_titlesOnly) {
            const QFont &font = selected ? m_selectedFont : m_normalFont;
            if (segment->font() != font)
                segment->setFont(font);
            segment->setLook({{}, {}, selected ? m_selectedColor : m_normalColor});
        } else {
            segment->setLook({selected ? m_tint : QColor(), m_tint, selected ? QColor(Qt::white) : m_tint});
        }
    }
}

void SegmentedControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int segments = count();
    for (int i = 0; i < segments; ++i) {
        // Both edges are computed from the full width, so rounding leaves no gap and the last
        // segment ends at the right edge. A width of 100 over 3 segments gives lefts 0, 33 and 66
        // and widths 33, 33 and 34.
        const int left = width() * i / segments;
        segment(i)->setGeometry(left, 0, width() * (i + 1) / segments - left, height());
    }
}

} // namespace platform
