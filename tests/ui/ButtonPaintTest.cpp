#include "support/AppFixture.h"

#include "ui/Button.h"

#include <QImage>

namespace {

class ButtonPaintTest : public AppFixture
{};

TEST_F(ButtonPaintTest, AStyleSheetBackgroundIsPainted)
{
    ui::Button button;
    button.resize(200, 50);
    button.setTitle(QStringLiteral("  增加证件"));
    button.setTitleColor(Qt::white);
    button.setStyleSheet(QStringLiteral("background: #079ceb; border: none;"));
    const QImage image = button.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(0x07, 0x9c, 0xeb));
}

} // namespace
