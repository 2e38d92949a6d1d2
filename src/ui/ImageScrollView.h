#pragma once

#include <QScrollArea>

namespace platform {
class ImageView;
}

// One page of the carousel: an image over its whole bounds that the
// carousel can shift sideways while the pages move.
class ImageScrollView : public QScrollArea
{
    Q_OBJECT

public:
    explicit ImageScrollView(QWidget *parent = nullptr);

    platform::ImageView *imageView() const { return m_imageView; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    qreal contentOffsetX() const { return m_offsetX; }
    void setContentOffsetX(qreal x);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    platform::ImageView *m_imageView;
    int m_tag = 0;
    qreal m_offsetX = 0;
};
