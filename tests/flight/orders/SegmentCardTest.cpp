/*
 * Checks the card of one flight segment on its own, outside any page. Passengers given to the
 * constructor become buttons with badges, a tap on one goes to the delegate, and fillSegment()
 * writes the segment's texts and number. The fixture is itself the delegate and collects the ids
 * of the tapped passengers. The second test draws the card into an image and counts pixels to
 * judge the number's colours.
 */
#include "FlightOrderSamples.h"

#include "flight/orders/detailButton.h"
#include "flight/orders/detailPathTableViewCell.h"
#include "flight/orders/pathModel.h"

#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include <QLabel>

using namespace testing_support;

class SegmentCardTest : public ScreenTest, public myTabVdelegate
{
protected:
    void myTabVClick(detailPathTableViewCell *, const passengersModel &passenger) override
    {
        tapped << passenger.PE_ID;
    }
    QStringList tapped;
};

TEST_F(SegmentCardTest, buttonsFourToARowWithTheirBadgesAndTheTappedPassenger)
{
    QList<passengersModel> passengers;
    for (int i = 0; i < 5; ++i)
        passengers << net::recordFrom<passengersModel>(
            samples::passenger(QString("P%1").arg(i), "S1", QString("乘客%1").arg(i)));
    // The states are set on the records before the card is built from them. Passenger 0 has
    // neither state and must show no badge.
    passengers[1].PE_REFOUND = "已退票";
    passengers[2].PE_Sign_States = "有改升";
    passengers[3].PE_Sign_States = "改期中";
    passengers[0].PE_SERVICE_MONEY_FEE = "30";
    detailPathTableViewCell card(platform::TableViewCell::Style::Value1, "pathCellID", passengers);
    card.delegate = this;
    card.resize(375, 350);
    card.show();
    const auto buttons = card.passengerButtons();
    ASSERT_EQ(buttons.size(), 5);
    EXPECT_EQ(card.num, 5);
    EXPECT_EQ(buttons[4]->property("tag").toInt(), 4004);
    // Index 4 opens the second row 80 lower, less than the 96 of the refund page's rows.
    EXPECT_EQ(buttons[4]->y() - buttons[0]->y(), 80);
    EXPECT_EQ(buttons[0]->y(), buttons[3]->y());
    EXPECT_FALSE(buttons[0]->detailStatusLabel->isVisibleTo(&card));
    EXPECT_EQ(buttons[1]->detailStatusLabel->text(), "已退票");
    EXPECT_TRUE(buttons[2]->detailStatusLabel->isVisibleTo(&card));
    EXPECT_TRUE(card.servicePlan->text().contains("¥  30"));
    ASSERT_TRUE(tapNamed(&card, "乘客2"));
    EXPECT_EQ(tapped, QStringList{"P2"});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(accessibleText(buttons[i]), passengers[i].PE_NAME) << i;

    EXPECT_EQ(buttons[3]->detailStatusLabel->text(), "改期中");
    for (int i : {1, 2, 3})
        EXPECT_TRUE(textFits(buttons[i]->detailStatusLabel)) << i;

    pathModel segment = net::recordFrom<pathModel>(samples::sail("S1"));
    // The same card is filled twice, so the texts must be replaced and not added to, and only the
    // number may change.
    for (int k : {1, 2}) {
        card.fillSegment(segment, k);
        EXPECT_EQ(card.tankAirport->text(), "Y舱(全价)");
        EXPECT_EQ(card.intervalLabel->text(), "2小时15分");
        EXPECT_EQ(card.goAirport->text(), "首都机场T3");
        EXPECT_EQ(card.detailPLabel->text(), QString::number(k));
    }
}

// The segment's number is white on its square, blue, orange for every second
// segment, also on the base role a list gives its rows.
TEST_F(SegmentCardTest, theSegmentNumberIsWhiteOnItsSquare)
{
    QWidget list;
    list.setBackgroundRole(QPalette::Base);
    list.resize(375, 350);
    // The list is the card's parent and deletes it at the end of the test.
    auto *card = new detailPathTableViewCell(platform::TableViewCell::Style::Value1, "pathCellID", {}, &list);
    card->resize(375, 350);
    list.show();
    const pathModel segment = net::recordFrom<pathModel>(samples::sail("S1"));
    for (const auto &[k, square] : {std::pair{1, QColor("#079ceb")}, std::pair{2, QColor("#fd8231")}}) {
        card->fillSegment(segment, k);
        const QImage drawn = card->grab().toImage();
        // Moves the label's rectangle into the card's coordinates, as those are the ones the image
        // uses.
        const QRect number(card->detailPLabel->mapTo(card, QPoint(0, 0)), card->detailPLabel->size());
        int squarePixels = 0;
        int whitePixels = 0;
        for (int y = number.top(); y <= number.bottom(); ++y)
            for (int x = number.left(); x <= number.right(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                // The square must match its colour exactly, while white only needs channels above
                // 240, since the edges of drawn digits blend with the ground.
                squarePixels += pixel == square;
                whitePixels += pixel.red() > 240 && pixel.green() > 240 && pixel.blue() > 240;
            }
        // More than half of the label has to be the square's colour: for a label of 20 by 20, at
        // least 201 of 400 pixels. The digit is thin, so one near-white pixel is enough.
        EXPECT_GT(squarePixels, number.width() * number.height() / 2) << k;
        EXPECT_GT(whitePixels, 0) << k;
    }
}
