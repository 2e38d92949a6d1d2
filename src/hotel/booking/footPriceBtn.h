#pragma once

#include "ui/Button.h"

class QLabel;
namespace platform {
class ImageView;
}

// The total on the left of a hotel fill-in or confirm footer. Selected means
// the price breakdown is closed; a tap is the owner's to flip and act on.
class footPriceBtn : public ui::Button
{
    Q_OBJECT
public:
    static constexpr int Height = 48;

    explicit footPriceBtn(QWidget *parent = nullptr);
    // On the left 0.6 of a footer as wide as the screen, selected (closed).
    static footPriceBtn *inFooter(QWidget *footer);

    QLabel *price = nullptr;
    platform::ImageView *img = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showState(bool selected);
};
