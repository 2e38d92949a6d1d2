#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

namespace hotel {

// A row of small pictures (a hotel's stars, its facilities) drawn by one
// widget: a list row shows several, and a widget each made building,
// showing and polishing a row cost more than drawing it.
class IconStrip : public QWidget
{
    Q_OBJECT
public:
    explicit IconStrip(QWidget *parent = nullptr);

    // The picture named, fitted into the rectangle keeping its shape, centred.
    void add(const QString &name, const QRect &rect);
    void clear();
    int count() const { return int(m_icons.size()); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Icon
    {
        QPixmap pixmap;
        QRect rect;
    };
    QList<Icon> m_icons;
};

} // namespace hotel
