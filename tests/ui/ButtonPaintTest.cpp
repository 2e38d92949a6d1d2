#include "support/AppFixture.h"

#include "ui/Button.h"

#include <QImage>
#include <QPixmap>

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

// Insets move the image the way the phone's buttons do: centred content by
// half the difference, aligned content by the inset on its side.
TEST_F(ButtonPaintTest, ImageInsetsMoveTheImageAsThePhoneDoes)
{
    QPixmap image(20, 20);
    image.fill(Qt::red);
    struct Case
    {
        Qt::Alignment alignment;
        QMargins insets;
        QPoint shift;
    };
    const Case cases[] = {{Qt::AlignHCenter, QMargins(0, 0, 20, 0), QPoint(-10, 0)},
                          {Qt::AlignHCenter, QMargins(6, 4, 0, 0), QPoint(3, 2)},
                          {Qt::AlignLeft, QMargins(8, 0, 20, 0), QPoint(8, 0)},
                          {Qt::AlignRight, QMargins(8, 0, 20, 0), QPoint(-20, 0)}};
    for (const Case &c : cases) {
        ui::Button button;
        button.resize(200, 50);
        button.setImage(image);
        button.setTitle(QStringLiteral("相似行程"));
        button.setContentHorizontalAlignment(c.alignment);
        const QRect image = button.imageRect();
        const QRect title = button.titleRect();
        button.setImageEdgeInsets(c.insets);
        EXPECT_EQ(button.imageRect(), image.translated(c.shift));
        EXPECT_EQ(button.titleRect(), title);
        button.setTitleEdgeInsets(c.insets);
        EXPECT_EQ(button.titleRect(), title.translated(c.shift));
    }
}

} // namespace
