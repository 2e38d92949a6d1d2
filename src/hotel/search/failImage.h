#pragma once

#include <QWidget>

namespace platform {
class ImageView;
}

// The no-data overlay the hotel pages lay over their content: it takes the
// host's frame and lies above what the host holds when it is made.
class failImage : public QWidget
{
    Q_OBJECT
public:
    explicit failImage(QWidget *host);
    static failImage *initWith(QWidget *host) { return new failImage(host); }

    QWidget *back = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    platform::ImageView *m_picture = nullptr;
};
