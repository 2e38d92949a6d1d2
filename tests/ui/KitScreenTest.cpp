/*
 * Builds one phone page from the ui kit's factory calls, draws it to a PNG and checks that the
 * picture has the phone's size and is not blank. Everything on the page is a child of a single
 * QWidget, so the unique_ptr that buildPage returns frees the whole tree. The checks do not look
 * at single pixels, so a misplaced label or a wrong icon passes them.
 */
#include "support/ScreenTest.h"

#include "platform/Screen.h"

#include "ui/AP_MyUtil.h"
#include "ui/Button.h"
#include "ui/UIButtonAP.h"
#include "ui/UIColorHex.h"
#include "ui/UILabelAP.h"
#include "ui/UIViewGeometry.h"

#include "platform/ImageView.h"
#include "platform/RichText.h"
#include "support/TestHelpers.h"

#include <QDir>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class KitScreen : public ScreenTest
{
protected:
    // A page in the shape the booking screens take: bar, tiles, rows, header.
    std::unique_ptr<QWidget> buildPage()
    {
        auto page = std::make_unique<QWidget>();
        // The page takes its size from Screen while the frames below are fixed numbers for a width
        // of 375, so the layout and the expected 375 by 667 both depend on Screen having that
        // size.
        page->resize(platform::Screen::width(), platform::Screen::height());
        page->setAutoFillBackground(true);
        // A palette built from one colour uses it for the window role as well, which is what fills
        // the background.
        page->setPalette(QPalette(ui::colorWithHexString(QStringLiteral("#ebebeb"))));

        auto *bar = ui::AP_MyUtil::createImageViewFrame(QRect(0, 0, 375, 64), QStringLiteral("矩形 7"), page.get());
        bar->setContentMode(platform::ImageView::ScaleToFill);
        ui::UIButtonAP::initWithFrame(QRect(0, 20, 44, 44), QString(), QStringLiteral("ico_fanhui"), page.get());
        auto *title = ui::UILabelAP::initWithFrame(QRect(0, 20, 375, 44), QStringLiteral("国内机票"),
                                                   QStringLiteral("#ffffff"), 17, page.get());
        title->setAlignment(Qt::AlignCenter);

        const QStringList tiles = {"ico_ticket_d", "ico_hotel_d", "ico_ticket_i", "ico_-train"};
        // Tiles are 80 wide at a step of 90, leaving gaps of 10; the fourth runs from 284 to 364
        // and still fits in 375.
        for (int i = 0; i < tiles.size(); ++i)
            ui::AP_MyUtil::createImageViewFrame(QRect(14 + i * 90, 80, 80, 80), tiles.at(i), page.get());

        ui::UILabelAP::initWithFrame(QRect(15, 175, 200, 20), QStringLiteral("出发城市：北京"),
                                     QStringLiteral("#333333"), 14, page.get());
        auto *radio = ui::UIButtonAP::initWithFrame(QRect(300, 170, 60, 30), QStringLiteral("icon_radio_checked"),
                                                    QStringLiteral("icon_radio_unchecked"), page.get());
        radio->setSelected(true);
        ui::UIButtonAP::initWithFrame(QRect(15, 205, 160, 36), QStringLiteral("查询航班"), QStringLiteral("#079ceb"),
                                      16, QString(), QStringLiteral("ico_check"), page.get());

        auto *price = platform::RichText::label(
            {{QStringLiteral("票价 "), QColor(0x33, 0x33, 0x33), 14},
             {QStringLiteral("¥860"), ui::colorWithHexString(QStringLiteral("#ff6600")), 18, true}},
            page.get());
        price->setGeometry(200, 205, 160, 36);

        QWidget *header = ui::header(page.get());
        // The row above ends at 205 + 36 = 241, so 260 keeps the header clear of it.
        ui::setTop(header, 260);
        ui::AP_MyUtil::createTextField(QRect(0, 310, 375, 44), QStringLiteral("请输入手机号"), 1,
                                       QStringLiteral("ico_tel"), page.get());
        return page;
    }
};

TEST_F(KitScreen, RendersChineseTextAndIconsAtPhoneSize)
{
    std::unique_ptr<QWidget> page = buildPage();
    page->show();
    const QString path = QDir(dataDir()).filePath(QStringLiteral("kit-screen.png"));
    // Stops here on failure, since the checks below read the file back.
    ASSERT_TRUE(testing_support::grabToPng(page.get(), path));

    const QImage image(path);
    // QImage::size counts device pixels; a 750 by 1334 image with ratio 2 would come out as 375 by
    // 667.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(375, 667));
    EXPECT_FALSE(testing_support::isBlank(image));
}

} // namespace
