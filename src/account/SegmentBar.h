#pragma once

#include "platform/TabGroup.h"

#include <QStringList>

namespace platform {
class ColorView;
}

// A white row of titled segments, the tabs of its group, one of them
// selected; the selected title is larger and blue. Used by the travel tips.
class SegmentBar : public platform::TabGroup
{
    Q_OBJECT
public:
    SegmentBar(const QStringList &titles, qreal screenWidth, QWidget *parent = nullptr);

    int selectedSegmentIndex() const { return selectedIndex(); }
    // Selecting in code reports nothing.
    void setSelectedSegmentIndex(int index);
    QAbstractButton *segment(int index) const { return tab(index); }

signals:
    // Each choice by the user, also of the segment already selected.
    void valueChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restyle();

    platform::ColorView *m_background = nullptr;
    qreal m_screenWidth;
};
