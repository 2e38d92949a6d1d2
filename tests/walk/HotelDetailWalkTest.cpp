/*
 * Opens the detail page of an ordinary hotel and of an agreement hotel and follows what can be
 * reached from each, ending on the order page. Both tests go through openHotel, which selects the
 * hotel under the code cached by SetUp, has the route build the page and waits for that page's own
 * data request. The ordinary walk visits the terms, the description and the maps and returns to
 * the detail page after each, so it depends on the stack being popped before the next tap. Room
 * sections opened by a tap on their header are used again later in the same test.
 */
#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "app/AppDelegate.h"
#include "hotel/booking/DescriptionComments.h"
#include "hotel/booking/Get_Hotel_And_Room_Data_Sign.h"
#include "hotel/booking/GetlFillInController.h"
#include "hotel/booking/HotelDetailsController.h"
#include "hotel/booking/HotelFillInController.h"
#include "hotel/booking/HotelHeaderView.h"
#include "hotel/booking/LocationController.h"
#include "hotel/booking/RoomPriceCell.h"
#include "hotel/booking/SelfSignedHotelHeaderView.h"
#include "hotel/search/HotelRequests.h"

#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/TableView.h"
#include "platform/WebView.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"

#include <QLabel>

using namespace testing_support;

namespace {

// The hotel detail pages walked against the sample service, as scripts/run shows them.
class HotelDetailWalkTest : public SampleServiceScreenTest
{
protected:
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        AppDelegate::installRoutes();
        ASSERT_TRUE(waitForReplies("Add_Hotel_Query_Cache", [&] {
            hotel::addQueryCache({{"CITYCODE", "110100"}, {"S_DATE", "2027-01-08"}, {"E_DATE", "2027-01-10"}}, nullptr,
                                 [this](const net::Reply &reply) { code = hotel::readQueryCache(reply).data; });
        }));
        // An empty code would fail later in places that say little about the cause, so the test
        // stops here.
        ASSERT_FALSE(code.isEmpty());
        platform::Preferences::standard().setString("ChiHotelCOOD", code);
    }

    // The hotel chosen into the search and its page opened, as the list does.
    template <class Page>
    Page *openHotel(const QString &guid, int type, const QString &detailOperation)
    {
        // EXPECT is used because this function returns a page; GoogleTest's ASSERT macros can only
        // return from void functions. The callers assert on the page instead.
        EXPECT_TRUE(waitForReplies("Select_Hotel", [&] {
            hotel::selectHotel(code, guid, QString::number(type), nullptr, [](const net::Reply &) {});
        }));
        ui::HotelDetailInput input;
        input.type = type;
        input.X = "116.3037";
        input.Y = "39.8029";
        // Deliberately unlike the hotel's real name: the titles the tests expect can then come
        // only from the service's reply, not from this input.
        input.NAME = "列表里的名字";
        input.GUID = guid;
        input.startDate = "2027-01-08";
        input.endDate = "2027-01-10";
        input.HO_XGREAD = 5;
        // The type decides which class the route makes: 1 gives HotelDetailsController and 2 gives
        // Get_Hotel_And_Room_Data_Sign, and the cast is null if Page does not match.
        Page *page = qobject_cast<Page *>(ui::AppRoutes::shared().makeHotelDetail(input));
        EXPECT_TRUE(waitForReplies(detailOperation, [&] { show(page); }));
        return page;
    }

    // The detail page's table, under its pictures.
    static platform::TableView *table(HotelDetailsController *page)
    {
        // Works for the agreement page too, since that class derives from HotelDetailsController.
        return page->view()->findChild<platform::TableView *>("hotelDetailTable");
    }

    QString code;
};

TEST_F(HotelDetailWalkTest, AnOrdinaryHotelToItsOrderPage)
{
    auto *page = openHotel<HotelDetailsController>("HG0001", 1, "Get_Hotel_And_Room_Data");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "北京建国饭店");
    ASSERT_EQ(table(page)->numberOfSections(), 5);
    auto *second = qobject_cast<HotelHeaderView *>(table(page)->headerViewForSection(3));
    ASSERT_TRUE(second);
    EXPECT_EQ(qobject_cast<HotelHeaderView *>(table(page)->headerViewForSection(2))->lowPrice->text(), "¥ 868起");

    // The guarantee terms.
    tap(second->title);
    auto *guaranteed = qobject_cast<RoomPriceCell *>(table(page)->cellForRowAtIndexPath({3, 0}));
    ASSERT_TRUE(guaranteed);
    tap(guaranteed->guarantee);
    EXPECT_EQ(nextAlertTitle(), "担保条件:");
    EXPECT_EQ(nextAlertMessage(), "入住当天18:00后到店，需信用卡担保首晚房费。");
    // Cleared so that the next alert read is the refusal and not these terms.
    platform::Alert::dismissAll();

    // The description.
    tap(qobject_cast<HotelHeaderView *>(table(page)->headerViewForSection(3))->details);
    auto *description = waitForTop<DescriptionComments>();
    ASSERT_TRUE(description);
    EXPECT_EQ(description->comments->text(), "无");
    navigation->popViewControllerAnimated(false);

    // Map, panorama and the detail page.
    ASSERT_TRUE(tapNamed(page->view(), "地图"));
    auto *map = waitForTop<LocationController>();
    ASSERT_TRUE(map);
    // The leading slash and the full file name keep the two map pages apart: "/MapEx.htm" does not
    // end in "/Map.htm".
    EXPECT_TRUE(map->webView->url().path().endsWith("/Map.htm"));
    // The first bar button loads the panorama into the same web view, so no new page is awaited.
    map->navigationItem().rightBarButtonItems().at(0)->trigger();
    EXPECT_TRUE(map->webView->url().path().endsWith("/MapEx.htm"));
    navigation->popViewControllerAnimated(false);
    ASSERT_TRUE(tapRow(table(page), {0, 1}));
    auto *detailPage = waitForTop<LocationController>();
    ASSERT_TRUE(detailPage);
    // Compares the whole query, so an extra parameter would fail as well.
    EXPECT_EQ(detailPage->webView->url().query(), "ID=HG0001");
    navigation->popViewControllerAnimated(false);

    // The full plan is refused and the page stays; then a plan is booked.
    auto *refused = qobject_cast<RoomCell *>(table(page)->cellForRowAtIndexPath({3, 1}));
    ASSERT_TRUE(refused);
    // A refused and an accepted booking answer the same operation, so the wait succeeds for both.
    // The alert and the unchanged top page are what show the refusal.
    ASSERT_TRUE(waitForReplies("Add_Hotel_And_Room_Data", [&] { tap(refused->booking); }));
    EXPECT_EQ(nextAlertTitle(), "该房型已订完，请选择其他房型");
    platform::Alert::dismissAll();
    EXPECT_EQ(topPage(), page);
    tap(qobject_cast<HotelHeaderView *>(table(page)->headerViewForSection(2))->title);
    auto *plan = qobject_cast<RoomCell *>(table(page)->cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(plan);
    ASSERT_TRUE(waitForReplies("Add_Hotel_And_Room_Data", [&] { tap(plan->booking); }));
    auto *fillIn = waitForTop<HotelFillInController>();
    ASSERT_TRUE(fillIn);
    EXPECT_EQ(fillIn->title(), "填写订单");
    // The room of the plan tapped in section 2, carried over to the order page.
    EXPECT_EQ(fillIn->roomID, "R101");
}

TEST_F(HotelDetailWalkTest, AnAgreementHotelsRoomOneOpensAndBooks)
{
    auto *page = openHotel<Get_Hotel_And_Room_Data_Sign>("HG0003", 2, "Get_Hotel_And_Room_Data_Sign");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "(自签)北京长城饭店");
    auto *roomOne = qobject_cast<SelfSignedHotelHeaderView *>(table(page)->headerViewForSection(2));
    ASSERT_TRUE(roomOne);
    EXPECT_EQ(roomOne->model.HR_NO, "1");
    tap(roomOne->roomType);
    // From 8 to 10 January is two nights, hence two rows once the room is opened.
    EXPECT_EQ(table(page)->numberOfRowsInSection(2), 2); // its nights of the stay
    // Fetched again after the section has opened, because the header held before may no longer be
    // the one in the table.
    roomOne = qobject_cast<SelfSignedHotelHeaderView *>(table(page)->headerViewForSection(2));
    ASSERT_TRUE(waitForReplies("Add_Hotel_And_Room_Data_Sign", [&] { tap(roomOne->reserved); }));
    auto *fillIn = waitForTop<GetlFillInController>();
    ASSERT_TRUE(fillIn);
    EXPECT_EQ(fillIn->title(), "填写订单");
    EXPECT_EQ(fillIn->daysListArray.size(), 2); // SR-G1's nights, not those of an unlisted room
}

} // namespace
