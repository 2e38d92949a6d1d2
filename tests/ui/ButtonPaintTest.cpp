/*
 * Checks how a button lays out and paints its image and title. Sizes are set by hand and the
 * resulting rectangles are read back, so the tests compare geometry instead of whole pictures;
 * only the style sheet background is read from painted pixels.
 */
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
    // Centred: insets of 0 left and 20 right give (0 - 20) / 2 = -10, and 6 left with 4 top give 3
    // and 2. Left-aligned content moves by its left inset, +8, and ignores the 20 on the right;
    // right-aligned content moves by -20 and ignores the 8.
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
        // Both rectangles are taken before any inset is set, as the base for the shifts. From here
        // on this name hides the pixmap declared outside the loop.
        const QRect image = button.imageRect();
        const QRect title = button.titleRect();
        button.setImageEdgeInsets(c.insets);
        EXPECT_EQ(button.imageRect(), image.translated(c.shift));
        // Image insets must leave the title where it was; the title moves only once its own insets
        // are set below.
        EXPECT_EQ(button.titleRect(), title);
        button.setTitleEdgeInsets(c.insets);
        EXPECT_EQ(button.titleRect(), title.translated(c.shift));
    }
}

// Beside its image a title too wide for the button ends in "…" inside it, as a label's does.
TEST_F(ButtonPaintTest, ATitleTooWideForItsButtonEndsInAnEllipsis)
{
    QPixmap image(30, 30);
    image.fill(Qt::red);
    const QString title = QStringLiteral("集团总部费用");
    struct Case
    {
        int width;
        Qt::Alignment alignment;
        bool whole;
    };
    // At 14 pixels the six characters need about 84. A width of 200 leaves 170 beside the 30-pixel
    // image, so the title fits; a width of 100 leaves 70, so it is cut.
    for (const Case &c :
         {Case{200, Qt::AlignLeft, true}, Case{100, Qt::AlignLeft, false}, Case{100, Qt::AlignHCenter, false}}) {
        SCOPED_TRACE(c.width);
        ui::Button button;
        QFont font = button.font();
        font.setPixelSize(14);
        button.setFont(font);
        button.resize(c.width, 44);
        button.setImage(image);
        button.setTitle(title);
        button.setContentHorizontalAlignment(c.alignment);
        const QString shown = button.shownTitle();
        // When cut, dropping the final "…" must leave a true beginning of the title. The exact
        // number of characters depends on the font, so it is not fixed here.
        if (c.whole)
            EXPECT_EQ(shown, title);
        else
            EXPECT_TRUE(shown.endsWith(QStringLiteral("…")) && title.startsWith(shown.chopped(1)))
                << shown.toStdString();
        EXPECT_GE(button.imageRect().left(), 0);
        // QRect's right edge is its last pixel column, so adding one means that the title starts
        // directly after the image with no gap. The button's own last column is likewise its width
        // less one.
        EXPECT_EQ(button.titleRect().left(), button.imageRect().right() + 1);
        EXPECT_LE(button.titleRect().right(), c.width - 1);
        EXPECT_GE(button.titleRect().width(), button.fontMetrics().horizontalAdvance(shown));
        // Its name and its natural size stay the whole title's.
        EXPECT_EQ(button.text(), title);
        EXPECT_EQ(button.sizeHint().width(), 30 + button.fontMetrics().size(Qt::TextSingleLine, title).width());
    }
}

} // namespace
