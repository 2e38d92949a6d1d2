/*
 * Both constructors end in setInsets, which stores the insets as the label's contents margins.
 */
#include "InsetsLabel.h"

InsetsLabel::InsetsLabel(const QRect &frame, const QMargins &insets, QWidget *parent)
    : InsetsLabel(insets, parent)
{
    setGeometry(frame);
}

InsetsLabel::InsetsLabel(const QMargins &insets, QWidget *parent)
    : QLabel(parent)
{
    setInsets(insets);
}
