#pragma once

#include <QLabel>
#include <QPixmap>

namespace platform {

// An image view: a label that draws its image in the chosen content mode
// and redraws it when resized.
class ImageView : public QLabel
{
    Q_OBJECT

public:
    enum ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

    explicit ImageView(QWidget *parent = nullptr);
    explicit ImageView(const QPixmap &image, QWidget *parent = nullptr);
    ~ImageView() override;

    QPixmap image() const;
    void setImage(const QPixmap &image);
    // A named image of the app; an empty name clears the image.
    void setImageNamed(const QString &name);
    QString imageName() const { return m_imageName; }

    // The image fitted into `size` points as the mode keeps its shape, at its
    // own pixel ratio, from the one cache of scaled pictures (bounded: a few
    // screens' worth).
    static QPixmap fitted(const QPixmap &image, const QSize &size, Qt::AspectRatioMode mode);

    ContentMode contentMode() const { return m_mode; }
    void setContentMode(ContentMode mode);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void drawPixelForPixel(const QPixmap &background);
    // The same background as another view shows at this size, or none.
    QPixmap backgroundShownElsewhere() const;
    // A page's background named and not asked for at its own size, filling the view.
    bool fillsWhenPainted() const { return m_image.isNull() && !m_imageName.isEmpty() && m_mode == ScaleToFill; }

    mutable QPixmap m_image; // a large named picture filled at the view's size: made when asked for
    QPixmap m_background;    // that picture drawn at the view's size, while the size holds
    QString m_imageName;
    ContentMode m_mode = ScaleToFill;
};

} // namespace platform
