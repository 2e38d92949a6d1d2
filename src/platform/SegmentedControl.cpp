#include "SegmentedControl.h"

#include "Accessibility.h"

namespace platform {

SegmentButton::SegmentButton(const QString &title, QWidget *parent)
    : QPushButton(title, parent)
{
    Accessibility::install();
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    Accessibility::setTab(this, false);
}

SegmentedControl::SegmentedControl(const QStringList &titles, QWidget *parent)
    : QWidget(parent)
{
    Accessibility::install();
    Accessibility::setReading(this, Accessibility::Reading::TabList);
    for (int i = 0; i < titles.size(); ++i) {
        auto *segment = new SegmentButton(titles.at(i), this);
        connect(segment, &QPushButton::clicked, this, [this, i] {
            if (i == m_selected)
                return;
            setSelectedSegmentIndex(i);
            if (valueChanged)
                valueChanged(i);
        });
        m_segments.append(segment);
    }
    restyle();
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    m_selected = index >= 0 && index < m_segments.size() ? index : NoSegment;
    restyle();
}

QString SegmentedControl::titleForSegmentAtIndex(int index) const
{
    const QPushButton *segment = m_segments.value(index);
    return segment ? segment->text() : QString();
}

void SegmentedControl::setTitle(const QString &title, int index)
{
    if (QPushButton *segment = m_segments.value(index))
        segment->setText(title);
}

void SegmentedControl::setTintColor(const QColor &color)
{
    m_tint = color;
    restyle();
}

void SegmentedControl::setTitleLook(const QFont &font, const QColor &color, bool selected)
{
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
    const QString tint = m_tint.name();
    for (int i = 0; i < m_segments.size(); ++i) {
        const bool selected = i == m_selected;
        QPushButton *segment = m_segments[i];
        Accessibility::setTab(segment, selected);
        if (m_titlesOnly) {
            segment->setFont(selected ? m_selectedFont : m_normalFont);
            segment->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }")
                                       .arg((selected ? m_selectedColor : m_normalColor).name()));
        } else {
            segment->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; color: %2; background: %3; }")
                                       .arg(tint, selected ? QStringLiteral("white") : tint,
                                            selected ? tint : QStringLiteral("transparent")));
        }
    }
}

void SegmentedControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int count = int(m_segments.size());
    for (int i = 0; i < count; ++i) {
        const int left = width() * i / count;
        m_segments[i]->setGeometry(left, 0, width() * (i + 1) / count - left, height());
    }
}

} // namespace platform
