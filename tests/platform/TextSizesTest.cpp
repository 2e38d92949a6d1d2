#include "PlatformFixture.h"

#include "platform/TextSizes.h"

#include <QFontMetrics>
#include <QLabel>

using namespace platform;

namespace {

// A text measured once is measured again for another font: what a widget
// is told follows the font it has now.
TEST(TextSizesTest, followTheWidgetsPresentFont)
{
    QLabel widget;
    const std::pair<int, QString> cases[] = {{12, QStringLiteral("85折")},
                                             {18, QStringLiteral("85折")},
                                             {14, QStringLiteral("前一天")},
                                             {12, QStringLiteral("85折")},
                                             {17, QStringLiteral("¥1280.0")}};
    for (const auto &[pixels, text] : cases) {
        QFont font = widget.font();
        font.setPixelSize(pixels);
        widget.setFont(font);
        const QFontMetrics metrics(widget.font(), &widget);
        EXPECT_EQ(textAdvance(&widget, text), metrics.horizontalAdvance(text)) << pixels << " " << qPrintable(text);
        EXPECT_EQ(textSize(&widget, text), metrics.size(Qt::TextSingleLine, text)) << pixels << " " << qPrintable(text);
    }
}

} // namespace
