#pragma once

#include "platform/ColorView.h"

#include <QList>
#include <QStringList>

#include <functional>

class QPushButton;

// A white row of titled segments, one of them selected; the selected title
// is larger and blue. Used by the travel tips.
class SegmentBar : public platform::ColorView
{
    Q_OBJECT
public:
    SegmentBar(const QStringList &titles, qreal screenWidth, QWidget *parent = nullptr);

    int selectedSegmentIndex() const { return m_selected; }
    // Selecting in code reports nothing.
    void setSelectedSegmentIndex(int index);
    QPushButton *segment(int index) const { return m_segments.value(index); }

    // Each choice by the user, also of the segment already selected.
    std::function<void(int index)> valueChanged;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restyle();

    QList<QPushButton *> m_segments;
    qreal m_screenWidth;
    int m_selected = 0;
};
