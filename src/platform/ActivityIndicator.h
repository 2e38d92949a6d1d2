#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace platform {

// The spinning wheel of twelve spokes. It turns only while animations are
// on; otherwise it stands still in its first position.
class ActivityIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit ActivityIndicator(QWidget *parent = nullptr);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    QSize sizeHint() const override { return {37, 37}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step();

    QTimer m_timer;
    QColor m_color = Qt::white;
    int m_phase = 0;
    bool m_animating = false;
};

} // namespace platform
