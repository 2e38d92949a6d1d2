#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
namespace platform {
class ImageView;
}

// The head of a submitted page: a title, a second line and an image. It
// starts in the success look of a hotel order; the pages set their texts.
class OrderCompletionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit OrderCompletionHeaderView(QWidget *parent = nullptr);

    QPointer<QLabel> headerTitle;
    QPointer<QLabel> hotelConfirm;
    QPointer<platform::ImageView> img;

    // The look of an order the service cancelled.
    void showCancelled();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
