#include "SegmentedControl.h"

#include <QPushButton>

namespace platform {

SegmentedControl::SegmentedControl(const QStringList &items, QWidget *parent)
    : QWidget(parent)
{
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QPushButton(items.at(i), this);
        button->setFlat(true);
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (i == m_selected)
                return;
            setSelectedSegmentIndex(i);
            if (valueChanged)
                valueChanged(i);
        });
        m_buttons.append(button);
    }
    restyle();
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    m_selected = index >= 0 && index < m_buttons.size() ? index : -1;
    restyle();
}

void SegmentedControl::setTintColor(const QColor &color)
{
    m_tint = color;
    restyle();
}

void SegmentedControl::restyle()
{
    const QString tint = m_tint.name();
    for (int i = 0; i < m_buttons.size(); ++i) {
        const bool selected = i == m_selected;
        m_buttons.at(i)->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; color: %2; background: %3; }")
                                           .arg(tint, selected ? QStringLiteral("white") : tint,
                                                selected ? tint : QStringLiteral("transparent")));
    }
}

void SegmentedControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_buttons.isEmpty())
        return;
    const qreal w = qreal(width()) / m_buttons.size();
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setGeometry(QRectF(i * w, 0, w, height()).toRect());
}

} // namespace platform
