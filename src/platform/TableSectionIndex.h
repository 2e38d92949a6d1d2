#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace platform {

// The strip of index titles on the right edge of a TableView (the letters
// of a city list). A press or a drag over a title reports its position.
class TableSectionIndex : public QWidget
{
    Q_OBJECT

public:
    explicit TableSectionIndex(QWidget *parent = nullptr);

    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList &titles);
    void setTextColor(const QColor &color);
    void setBackgroundColor(const QColor &color);

    // The width the titles need.
    int preferredWidth() const;
    // Where title `index` is drawn, in the strip's coordinates.
    QRect titleRect(int index) const;

    std::function<void(int index)> onTouch;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    qreal titleHeight() const;
    qreal top() const;
    void touch(qreal y);

    QStringList m_titles;
    QColor m_textColor;
    QColor m_backgroundColor = Qt::transparent;
    int m_lastTouched = -1;
};

} // namespace platform
