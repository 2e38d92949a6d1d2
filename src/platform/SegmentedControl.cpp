#include "SegmentedControl.h"

#include "Accessibility.h"

namespace platform {

SegmentButton::SegmentButton(const QString &title, QWidget *parent)
    : QPushButton(title, parent)
{
    Accessibility::install();
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
}

SegmentedControl::SegmentedControl(const QStringList &titles, QWidget *parent)
    : TabGroup(parent)
{
    for (int i = 0; i < titles.size(); ++i) {
        auto *segment = new SegmentButton(titles.at(i), this);
        connect(segment, &QPushButton::clicked, this, [this, i] {
            if (i == selectedIndex())
                return;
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
    for (int i = 0; i < count(); ++i) {
        const bool selected = i == selectedIndex();
        QPushButton *segment = this->segment(i);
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
    const int segments = count();
    for (int i = 0; i < segments; ++i) {
        const int left = width() * i / segments;
        segment(i)->setGeometry(left, 0, width() * (i + 1) / segments - left, height());
    }
}

} // namespace platform
