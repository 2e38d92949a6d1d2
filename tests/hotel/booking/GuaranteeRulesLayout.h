#pragma once

#include "hotel/booking/HeaderLabelText.h"

#include "platform/ImageView.h"

#include <QImage>
#include <QLabel>
#include <QRect>

#include <gtest/gtest.h>

#include <string>

// Where the guarantee rules header draws its parts, as a user sees them.
namespace rules_layout {

// The pixels the widget inks over its own background, in its parent's
// coordinates; empty when it draws nothing.
inline QRect inkRect(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    const QRgb ground = image.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground)
                ink |= QRect(x, y, 1, 1);
    const qreal ratio = image.devicePixelRatio();
    return QRect(qFloor(ink.left() / ratio), qFloor(ink.top() / ratio), qCeil(ink.width() / ratio),
                 qCeil(ink.height() / ratio))
        .translated(widget->pos());
}

// The rule framed for a page of that width, and its text below "担保规则:",
// right of its mark and wholly inside the header (which a table may make
// as high as its section's header).
inline void expectRuleClear(HeaderLabelText *rules, int viewWidth, const std::string &what)
{
    ASSERT_NE(rules, nullptr) << what;
    const int t = HeaderLabelText::ruleHeight(rules->header->text(), viewWidth);
    EXPECT_EQ(rules->width(), viewWidth) << what;
    EXPECT_GE(rules->height(), t + 35) << what;
    EXPECT_EQ(rules->header->geometry(), QRect(35, 26, viewWidth - 45, t + 10)) << what;
    ASSERT_TRUE(rules->header->isVisibleTo(rules)) << what;
    const QRect text = inkRect(rules->header);
    const QRect caption = inkRect(rules->title);
    ASSERT_FALSE(text.isEmpty()) << what;
    ASSERT_FALSE(caption.isEmpty()) << what;
    const QRect captionFrame = rules->title->geometry();
    EXPECT_GE(text.top(), captionFrame.y() + captionFrame.height()) << what;
    EXPECT_GT(text.top(), caption.bottom() + 1) << what; // a pixel of air at least
    EXPECT_FALSE(text.intersects(rules->img->geometry())) << what;
    EXPECT_GE(text.left(), rules->img->geometry().right() + 1) << what;
    // Not cut at the foot: the text ends above the header label's edge.
    EXPECT_LT(text.bottom(), rules->header->geometry().bottom()) << what;
    EXPECT_LE(text.right(), viewWidth - 10) << what;
}

} // namespace rules_layout
