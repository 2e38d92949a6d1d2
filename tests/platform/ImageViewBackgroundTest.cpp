#include "platform/ImageView.h"
#include "platform/Images.h"

#include <gtest/gtest.h>

#include <memory>

using platform::Images;
using platform::ImageView;

namespace {

const QString Background = QStringLiteral("渐变背景");

std::unique_ptr<ImageView> backgroundView(QSize size)
{
    auto view = std::make_unique<ImageView>();
    view->resize(size);
    view->setImageNamed(Background);
    return view;
}

qsizetype drawings()
{
    return Images::timesAsked().value(Background);
}

} // namespace

// A page opened over another with the same background at the same size
// shows the pixels the view below holds; a background nobody holds any
// more is drawn anew, and one of another size is its own.
TEST(ImageViewBackground, IsSharedWithAViewHoldingItAtThatSizeAndGoesWithTheLast)
{
    const qsizetype before = drawings();
    auto below = backgroundView({375, 603});
    const QImage drawn = below->grab().toImage();
    ASSERT_EQ(drawings(), before + 1);

    auto above = backgroundView({375, 603});
    EXPECT_EQ(above->grab().toImage(), drawn);
    EXPECT_EQ(drawings(), before + 1) << "drawn again though a view holds it";

    auto other = backgroundView({414, 832});
    other->grab();
    EXPECT_EQ(drawings(), before + 2);

    below.reset(); // the one above still holds it
    auto third = backgroundView({375, 603});
    EXPECT_EQ(third->grab().toImage(), drawn);
    EXPECT_EQ(drawings(), before + 2);

    above.reset();
    third.reset();
    auto afresh = backgroundView({375, 603});
    EXPECT_EQ(afresh->grab().toImage(), drawn);
    EXPECT_EQ(drawings(), before + 3);
}
