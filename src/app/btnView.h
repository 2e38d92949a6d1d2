#pragma once

#include <QAbstractButton>
#include <QStringList>

class QLabel;

namespace platform {
class ColorView;
class ImageView;
}

// A home tile: a rounded image with its title below. The frame given is the
// image, the part that takes taps; the title hangs below it, so the widget
// reaches further down than the frame.
class btnView : public QAbstractButton
{
    Q_OBJECT
public:
    // The image and the title of this tile are those at index in the lists.
    btnView(const QRect &frame, const QStringList &images, const QStringList &labels, int index,
            QWidget *parent = nullptr);

    // Left unset by the tile itself.
    platform::ImageView *BtnimageView = nullptr;

    int tag = 0;

    platform::ImageView *imageView() const { return m_imageView; }
    QLabel *label() const { return m_label; }
    // The image's frame in the parent: where taps land.
    QRect frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void layout(int screenWidth, int screenHeight);

    QRect m_frame;
    platform::ColorView *m_ground; // the white under the image and the title
    platform::ImageView *m_imageView;
    QLabel *m_label;
};
