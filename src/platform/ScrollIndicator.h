#pragma once

#include <QPointer>
#include <QWidget>

class QScrollBar;

namespace platform {

// The phone's scroll indicator: a thin bar at the right edge of a scrolling
// view while its content overflows. It lies over the content, so it narrows
// nothing, and takes no touches.
class ScrollIndicator : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Width = 3;

    // Lies over the viewport, a child of it.
    explicit ScrollIndicator(QWidget *viewport);

    // Places the bar for content contentHeight high, scrolled by offset out of maximumOffset.
    void follow(qreal offset, qreal maximumOffset, qreal contentHeight);
    // Follows the scroll bar of a view that scrolls by it (its range and value).
    void follow(QScrollBar *bar);

    // As on the phone, no scrolling view shows a desktop scroll bar: each one
    // polished gets this indicator instead, unless it places one itself.
    // The platform's pieces call install(); it takes effect once per process.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followBar();

    QPointer<QScrollBar> m_bar;
};

} // namespace platform
