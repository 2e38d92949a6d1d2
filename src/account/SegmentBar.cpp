#include "SegmentBar.h"

#include <QPushButton>

SegmentBar::SegmentBar(const QStringList &titles, qreal screenWidth, QWidget *parent)
    : platform::ColorView(Qt::white, parent)
    , m_screenWidth(screenWidth)
{
    for (int i = 0; i < titles.size(); ++i) {
        auto *segment = new QPushButton(titles.at(i), this);
        segment->setFlat(true);
        connect(segment, &QPushButton::clicked, this, [this, i] {
            setSelectedSegmentIndex(i);
            if (valueChanged)
                valueChanged(i);
        });
        m_segments.append(segment);
    }
    restyle();
}

void SegmentBar::setSelectedSegmentIndex(int index)
{
    if (index < 0 || index >= m_segments.size())
        return;
    m_selected = index;
    restyle();
}

void SegmentBar::restyle()
{
    const int small = qRound(m_screenWidth * 16 / 375);
    const int large = qRound(m_screenWidth * 22 / 375);
    for (int i = 0; i < m_segments.size(); ++i) {
        const bool selected = i == m_selected;
        m_segments[i]->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent;"
                                                    " font-weight: bold; font-size: %1px; color: %2; }")
                                         .arg(selected ? large : small)
                                         .arg(selected ? QStringLiteral("rgb(58,175,251)") : QStringLiteral("black")));
    }
}

void SegmentBar::resizeEvent(QResizeEvent *event)
{
    platform::ColorView::resizeEvent(event);
    const int count = int(m_segments.size());
    for (int i = 0; i < count; ++i) {
        const int left = width() * i / count;
        m_segments[i]->setGeometry(left, 0, width() * (i + 1) / count - left, height());
    }
}
