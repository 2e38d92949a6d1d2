#include "hotel/search/PriceLabel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

namespace {

// A row's price as its label drew it from markup.
QLabel *markupPrice(const QString &digits)
{
    auto *label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<span style=\"color:#fd8231;font-weight:bold;font-size:10px\">¥</span>"
                                  "<span style=\"color:#fd8231;font-weight:bold;font-size:14px\">%1</span>"
                                  "<span style=\"color:#6d6d6d;font-weight:bold;font-size:10px\">起</span>")
                       .arg(digits));
    return label;
}

QImage onARow(QLabel *label, const QSize &size)
{
    QWidget row;
    row.setAutoFillBackground(true);
    QPalette palette = row.palette();
    palette.setColor(QPalette::Window, Qt::white);
    row.setPalette(palette);
    row.resize(size + QSize(10, 10));
    label->setParent(&row);
    label->setGeometry(QRect(QPoint(5, 5), size));
    return row.grab().toImage();
}

// The painted price draws the pixels the markup did, whatever its length
// and room: a price too long for its box is cut at the right, and one in a
// box with half a pixel to spare lands on the same row.
TEST(PriceLabelTest, drawsAsTheMarkupDid)
{
    for (const QString digits : {"0", "7", "474", "1180", "23456", "1234567890"}) {
        for (const QSize size : {QSize(65, 16), QSize(80, 24), QSize(80, 25)}) {
            SCOPED_TRACE(QStringLiteral("%1 in %2x%3").arg(digits).arg(size.width()).arg(size.height()).toStdString());
            auto *painted = new hotel::PriceLabel;
            painted->setDigits(digits);
            EXPECT_EQ(onARow(painted, size), onARow(markupPrice(digits), size));
        }
    }
}

// A row used for another hotel draws the new price, not the one laid out before.
TEST(PriceLabelTest, aNewPriceReplacesTheOld)
{
    auto *label = new hotel::PriceLabel;
    label->setDigits(QStringLiteral("1180"));
    label->resize(65, 16);
    label->grab(); // laid out for the first price
    label->setDigits(QStringLiteral("474"));
    EXPECT_EQ(label->text(), QStringLiteral("¥474起"));
    EXPECT_EQ(onARow(label, QSize(65, 16)), onARow(markupPrice(QStringLiteral("474")), QSize(65, 16)));
}

} // namespace
