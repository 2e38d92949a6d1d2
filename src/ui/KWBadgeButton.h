#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

// A red badge that can be pulled away. Pulled a little it springs back on
// release, tied to its place by a stretching link; pulled past the point
// where the link breaks it bursts and is gone until it gets a new text.
// While dragged it lives on a clear layer over the whole window.
class KWBadgeButton : public QWidget
{
    Q_OBJECT

public:
    explicit KWBadgeButton(const QRect &frame = QRect(), QWidget *parent = nullptr);

    // Where the badge rests; it comes back here after a drag.
    QWidget *containerView() const { return m_containerView; }
    QWidget *frontView() const { return m_frontView; }
    QWidget *backView() const { return m_backView; }
    QLabel *badgeLabel() const { return m_badgeLabel; }

    qreal badgeWidth() const { return m_badgeWidth; }
    void setBadgeWidth(qreal width);
    QString badgeString() const { return m_badgeString; }
    void setBadgeString(const QString &text);
    QColor badgeColor() const { return m_badgeColor; }
    void setBadgeColor(const QColor &color);
    QFont badgeFont() const { return m_badgeFont; }
    void setBadgeFont(const QFont &font);
    QColor badgeTextColor() const { return m_badgeTextColor; }
    void setBadgeTextColor(const QColor &color);
    qreal badgeMinRadius() const { return m_badgeMinRadius; }
    // Below half the badge's width it is taken, else 2.
    void setBadgeMinRadius(qreal radius);
    qreal badgeDistaceRatio() const { return m_badgeDistaceRatio; }
    void setBadgeDistaceRatio(qreal ratio) { m_badgeDistaceRatio = ratio; }
    qreal cornerRadiusRation() const { return m_cornerRadiusRation; }
    void setCornerRadiusRation(qreal ratio);

    bool isShowBomAnimation = true;
    bool isShowSpringAnimation = true;

    std::function<void(KWBadgeButton *badge)> badgeButtonDidClick;
    std::function<void(KWBadgeButton *badge)> badgeButtonDidDisappear;

    // Gone: the front view is hidden.
    bool isBadgeHidden() const;
    void hiddenBadgeButton(bool hidden);

    // What the pan on the front view reports, in the key window's points.
    void dragBegan(const QPointF &point);
    void dragMoved(const QPointF &point);
    void dragEnded(const QPointF &point);
    bool isDragging() const { return m_overlay != nullptr; }
    // The link shape drawn between the resting place and the touch.
    QPainterPath linkShape() const { return m_link; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    qreal linkRadius(const QPointF &point) const;
    void centre(QWidget *view, const QPointF &point, qreal side);
    void restyle();
    void springBack(const QPointF &from);
    void burst(const QPointF &point);
    void returnHome();
    QPointF inWindow(const QPointF &globalPoint) const;
    QPointF fromWindow(const QPointF &point) const; // into the container

    QPointer<QWidget> m_containerView;
    QWidget *m_frontView;
    QWidget *m_backView;
    QLabel *m_badgeLabel;
    qreal m_badgeWidth = 20;
    QString m_badgeString;
    QColor m_badgeColor;
    QFont m_badgeFont;
    QColor m_badgeTextColor = Qt::white;
    qreal m_badgeMinRadius = 2;
    qreal m_badgeDistaceRatio = 0.2;
    qreal m_cornerRadiusRation = 0.5;

    QPointer<QWidget> m_overlay;
    QRect m_homeFrame;
    QPointF m_start;
    QColor m_fill;
    QPainterPath m_link;
    bool m_pressed = false;
    QPointF m_pressedAt;
};
