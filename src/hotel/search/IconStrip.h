#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

namespace hotel {

// Rows of small pictures (a hotel's stars, its facilities under them)
// drawn by one widget: a list row shows several, and a widget each made
// building, showing and polishing a row cost more than drawing it.
class IconStrip : public QWidget
{
    Q_OBJECT
public:
    explicit IconStrip(QWidget *parent = nullptr);

    // The picture named, fitted into the rectangle keeping its shape,
    // centred; the rectangle is in the line's own place, line 0 at the top.
    void add(const QString &name, const QRect &rect, int line = 0);
    void clear();
    int count() const { return int(m_icons.size()); }
    // How far each line lies below the one above it.
    void setLinePitch(int pitch);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Icon
    {
        QPixmap pixmap;
        QRect rect;
        int line = 0;
    };
    QRect placed(const Icon &icon) const { return icon.rect.translated(0, icon.line * m_linePitch); }

    QList<Icon> m_icons;
    int m_linePitch = 0;
};

} // namespace hotel
