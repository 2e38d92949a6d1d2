#include "platform/DropShadow.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include <memory>

using namespace platform;

namespace {

// A page with a bar along its foot, the bar's shadow cast upwards over the page.
struct Page
{
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    QLabel *bar = new QLabel(root.get());

    explicit Page(QGraphicsDropShadowEffect *shadow)
    {
        root->resize(120, 80);
        root->setAutoFillBackground(true);
        bar->setGeometry(0, 50, 120, 30);
        bar->setAutoFillBackground(true);
        bar->setText(QStringLiteral("首页"));
        shadow->setColor(QColor(128, 128, 128, 77));
        shadow->setOffset(0, -2);
        shadow->setBlurRadius(1);
        bar->setGraphicsEffect(shadow);
    }
};

TEST(DropShadowTest, DrawsQtsShadowAndFollowsTheWidgetAndItsSettings)
{
    Page kept(new DropShadow);
    Page qts(new QGraphicsDropShadowEffect);
    EXPECT_EQ(kept.root->grab().toImage(), qts.root->grab().toImage());
    EXPECT_EQ(kept.root->grab().toImage(), qts.root->grab().toImage()); // drawn again from what it kept

    for (Page *page : {&kept, &qts})
        page->bar->setText(QStringLiteral("订单 12"));
    EXPECT_EQ(kept.root->grab().toImage(), qts.root->grab().toImage());

    for (Page *page : {&kept, &qts})
        qobject_cast<QGraphicsDropShadowEffect *>(page->bar->graphicsEffect())->setOffset(0, -4);
    EXPECT_EQ(kept.root->grab().toImage(), qts.root->grab().toImage());
}

// A bar that goes back and forth between its looks (a tab chosen, then
// another) is drawn with the shadow of the look it has, each time.
TEST(DropShadowTest, DrawsTheShadowOfEachLookItGoesBackTo)
{
    Page kept(new DropShadow);
    Page qts(new QGraphicsDropShadowEffect);
    const QStringList looks{QStringLiteral("首页"), QStringLiteral("订单 12"), QStringLiteral("我的"),
                            QStringLiteral("审批"), QStringLiteral("订单"),    QStringLiteral("首页")};
    for (int round = 0; round < 2; ++round) {
        for (const QString &look : looks) {
            for (Page *page : {&kept, &qts})
                page->bar->setText(look);
            EXPECT_EQ(kept.root->grab().toImage(), qts.root->grab().toImage()) << look.toStdString();
        }
    }
}

// Drawn at a phone's pixel ratio, into an image of that many pixels a point.
QImage drawnAt(QWidget *root, qreal ratio)
{
    QImage image((QSizeF(root->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    root->render(&image);
    return image;
}

TEST(DropShadowTest, DrawsQtsShadowAtAPhonesPixelRatioFromWhatItKept)
{
    for (const qreal ratio : {2.0, 3.0}) {
        Page kept(new DropShadow);
        Page qts(new QGraphicsDropShadowEffect);
        const QImage expected = drawnAt(qts.root.get(), ratio);
        EXPECT_EQ(drawnAt(kept.root.get(), ratio), expected) << ratio;
        EXPECT_EQ(drawnAt(kept.root.get(), ratio), expected) << ratio; // drawn again from what it kept
        for (Page *page : {&kept, &qts})
            page->bar->setText(QStringLiteral("订单 12"));
        EXPECT_EQ(drawnAt(kept.root.get(), ratio), drawnAt(qts.root.get(), ratio)) << ratio;
        EXPECT_NE(drawnAt(kept.root.get(), ratio), expected) << ratio;
    }
}

} // namespace
