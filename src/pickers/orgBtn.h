#pragma once

#include <QPointer>
#include <QPushButton>

namespace platform {
class ImageView;
}

// A button that refers to an image view it does not own.
class orgBtn : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    QPointer<platform::ImageView> img;
};
