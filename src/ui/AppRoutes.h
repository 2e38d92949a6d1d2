#pragma once

#include "HotelConfirmInput.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class ViewController;
}

namespace ui {

// What the hotel list hands a hotel's detail page.
struct HotelDetailInput
{
    int type = 1; // "HO_TYPE": 1 an ordinary hotel, anything else an agreement hotel
    QString X, Y, NAME, GUID;
    QString startDate, endDate; // "yyyy-MM-dd"
    int HO_XGREAD = 0;
};

// The jumps from one subsystem to a page of another that it cannot include.
// The app delegate fills them; a test sets only the ones it watches. Each
// subsystem adds its members under its own heading.
struct AppRoutes
{
    static AppRoutes &shared();
    // Every route empty again.
    static void reset();

    // --- app shell
    // The home tile "国内机票": a new flight search page.
    std::function<platform::ViewController *()> makeFlightSearch;

    // A tab root's menu button: the side menu opens.
    std::function<void()> openSideMenu;
    // A sign-in the service took: the main interface replaces the login page.
    std::function<void()> showMainInterface;

    // --- account
    // The home page's "帮助" tile: the help page to push.
    std::function<platform::ViewController *()> makeHelpPage;
    // The side menu's head: the personal data page to present.
    std::function<platform::ViewController *()> makePersonalDataPage;

    // --- flight search
    // The flight fill-in page of a booking whose legs are registered; type
    // "1" after a one-way outbound cabin, "2" after a return cabin.
    std::function<platform::ViewController *(const QString &type)> makeFlightFillIn;

    // --- hotel search
    // The detail page of a hotel the list selected into its search.
    std::function<platform::ViewController *(const HotelDetailInput &input)> makeHotelDetail;

    // --- hotel booking
    // The confirm page of a cached hotel order; the caller pushes it.
    std::function<platform::ViewController *(const HotelConfirmInput &input)> makeHotelConfirm;

    // --- order lists
    // Each makes the page with its inputs and callback; the caller pushes it.
    using TextCallback = std::function<void(const QString &text)>;
    // The flight order detail; changed (may be empty) runs when the page closes after a change.
    std::function<platform::ViewController *(const QString &orderId, std::function<void()> changed)> flightOrderDetail;
    // The payment web page of a flight order; done gets "刷新" when the payment ended.
    std::function<platform::ViewController *(const QString &orderId, const QString &payType, TextCallback done)>
        flightPayment;
    // The approver's page of a flight order; seleSegment 0 offers the decision.
    std::function<platform::ViewController *(const QString &orderId, int seleSegment, TextCallback decided)>
        flightApproval;
    // The hotel order page; titleName "审批详情" is its approval mode, isExamination 0 offers the decision.
    std::function<platform::ViewController *(const QString &hotelOrderKey, const QString &titleName,
                                             std::optional<int> isExamination, TextCallback done)>
        hotelOrderDetail;
    // The train order detail, and the train payment web page.
    std::function<platform::ViewController *(const QString &trainOrderId, TextCallback done)> trainOrderDetail;
    std::function<platform::ViewController *(const QString &trainOrderId, TextCallback done)> trainPayment;
};

} // namespace ui
