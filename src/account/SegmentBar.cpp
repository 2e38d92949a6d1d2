/*
 * Lays out equally wide segments and keeps their look in step with the selection. A click selects
 * the segment first and then emits valueChanged, so receivers already see the new index. Selection
 * from code takes the same path without the signal.
 */
#include "SegmentBar.h"

#include "platform/ColorView.h"

#include <QPushButton>

SegmentBar::SegmentBar(const QStringList &titles, qreal screenWidth, QWidget *parent)
    : platform::TabGroup(parent)
    , m_background(new platform::ColorView(Qt::white, this)) // under the segments
    , m_screenWidth(screenWidth)
{
    for (int i = 0; i < titles.size(); ++i) {
        auto *segment = new QPushButton(titles.at(i), this);
        segment->setFlat(true);
        connect(segment, &QPushButton::clicked, this, [this, i] {
            setSelectedSegmentIndex(i);
            emit valueChanged(i);
        });
        addTab(segment);
    }
    // With no titles this does nothing, as index 0 is then out of range.
    setSelectedSegmentIndex(0);
}

void SegmentBar::setSelectedSegmentIndex(int index)
{
    // An index out of range keeps the current selection.
    if (index < 0 || index >= count())
        return;
    setSelectedIndex(index);
    restyle();
}

void SegmentBar::restyle()
{
    // At a width of 375 the sizes are 16 and 22 pixels; at 414 they round to 18 and 24.
    const int small = qRound(m_screenWidth * 16 / 375);
    const int large = qRound(m_screenWidth * 22 / 375);
    for (int i = 0; i < count(); ++i) {
        const bool selected = i == selectedIndex();
        tab(i)->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent;"
                                             " font-weight: bold; font-size: %1px; color: %2; }")
                                  .arg(selected ? large : small)
                                  .arg(selected ? QStringLiteral("rgb(58,175,251)") : QStringLiteral("black")));
    }
}

void SegmentBar::resizeEvent(QResizeEvent *event)
{
    platform::TabGroup::resizeEvent(event);
    m_background->setGeometry(rect());
    for (int i = 0; i < count(); ++i) {
        // Each width is the distance to the next segment's left edge, so rounding leaves no gap:
        // 100 pixels for three segments give 33, 33 and 34.
        const int left = width() * i / count();
        tab(i)->setGeometry(left, 0, width() * (i + 1) / count() - left, height());
    }
}
