/*
 * Fills the shared ui::AppRoutes object with functions, so that one subsystem can open another's
 * page without including its class. Routes that make a page create a new one on each call, hand it
 * its input and callback, and return it without showing it or keeping a pointer to it.
 * installRoutes() and fillOrderRoutes() are static and capture nothing, so they need no delegate,
 * while fillRoutes() binds the side menu and main interface to one delegate instance. A route must
 * be filled before a caller uses it, and filling it again replaces the earlier function.
 */
#include "AppDelegate.h"

#include "account/HelpViewController.h"
#include "account/UserInformationViewController.h"
#include "flight/booking/AP_FillInTheOrderTableViewController.h"
#include "flight/orders/AP_OrderDetailViewController.h"
#include "flight/orders/OnlinePayViewController.h"
#include "flight/orders/approvalDetailsViewController.h"
#include "flight/search/ChiTicket.h"
#include "hotel/booking/Get_Hotel_And_Room_Data_Sign.h"
#include "hotel/booking/HotelDetailsController.h"
#include "hotel/orders/Get_ConfirmOrder.h"
#include "hotel/orders/HotelConfirmOrderController.h"
#include "hotel/orders/HotelControllerViewController.h"
#include "train/Train_OnlinePayViewController.h"
#include "train/Train_OrderDetailViewController.h"
#include "ui/AppRoutes.h"

#include <QPointer>

// The delegate's routes between subsystems: the pages each route makes, and
// the jumps back into the delegate.

void AppDelegate::fillRoutes()
{
    // The routes sit in a shared object that can outlive this delegate. QPointer turns null when
    // the delegate is destroyed, so a late call does nothing, where a captured plain this would
    // dangle.
    QPointer<AppDelegate> self(this);
    ui::AppRoutes &routes = ui::AppRoutes::shared();
    routes.openSideMenu = [self] {
        if (self)
            self->openLfVC();
    };
    routes.showMainInterface = [self] {
        if (self)
            self->appTabar();
    };
}

// The pages the order and approval lists open in the subsystems above them.
void AppDelegate::fillOrderRoutes()
{
    // These lambdas take everything they need as arguments and capture nothing, so what one call
    // passes in cannot leak into the next page.
    ui::AppRoutes &routes = ui::AppRoutes::shared();
    routes.flightOrderDetail = [](const QString &orderId, std::function<void()> changed) {
        auto *page = new approvalDetailsViewController;
        page->setOrderData(orderId);
        page->setAirTickets_block(changed);
        return page;
    };
    routes.flightPayment = [](const QString &orderId, const QString &payType, ui::AppRoutes::TextCallback done) {
        auto *page = new OnlinePayViewController;
        page->setOnlinePayType(payType);
        page->setOnlinePayOrderData(orderId);
        page->setList_Block(done);
        return page;
    };
    // The callback, the order id and the segment are all set before the page is returned, so the
    // caller never receives a half-filled page.
    routes.flightApproval = [](const QString &orderId, int seleSegment, ui::AppRoutes::TextCallback decided) {
        auto *page = new AP_OrderDetailViewController;
        page->setPlane_Approal_block(decided);
        page->setApprovalOrderData(orderId);
        page->setSeleSegment(seleSegment);
        return page;
    };
    routes.hotelOrderDetail = [](const QString &key, const QString &titleName, std::optional<int> isExamination,
                                 ui::AppRoutes::TextCallback done) {
        auto *page = new HotelControllerViewController;
        page->setOrder_ID(key);
        page->setTitleName(titleName);
        // The setter runs only when the caller gave a value, otherwise the page keeps its own
        // default. The test is for presence, not for truth: an isExamination of 0 is still passed
        // on.
        if (isExamination)
            page->setIsExamination(*isExamination);
        page->setHotelDetail_Block(done);
        return page;
    };
    routes.trainOrderDetail = [](const QString &trainOrderId, ui::AppRoutes::TextCallback done) {
        auto *page = new Train_OrderDetailViewController;
        page->setCoodeStr(trainOrderId);
        page->setTrain_Pay_block(done);
        return page;
    };
    routes.trainPayment = [](const QString &trainOrderId, ui::AppRoutes::TextCallback done) {
        auto *page = new Train_OnlinePayViewController;
        page->setTrainPayID(trainOrderId);
        page->setTrain_Order_Block(done);
        return page;
    };
}

// Filling the order routes is its last step, so one call covers every route here except the two
// that fillRoutes() ties to a delegate.
void AppDelegate::installRoutes()
{
    auto &routes = ui::AppRoutes::shared();
    routes.makeHotelDetail = [](const ui::HotelDetailInput &input) {
        // Type 1 gets the base page and any other value, 0 or 2 alike, gets the derived one. Both
        // are held through the base pointer, so the fields below are set in one place for either
        // class.
        HotelDetailsController *page = input.type == 1 ? new HotelDetailsController : new Get_Hotel_And_Room_Data_Sign;
        page->type = input.type;
        page->X = input.X;
        page->Y = input.Y;
        page->NAME = input.NAME;
        page->GUID = input.GUID;
        page->startDate = input.startDate;
        page->endDate = input.endDate;
        page->HO_XGREAD = input.HO_XGREAD;
        return page;
    };
    routes.makeHotelConfirm = [](const ui::HotelConfirmInput &input) -> platform::ViewController * {
        // The agreement flag picks the derived page. A field added to the input has to be copied
        // below by hand, or the page keeps its default for it.
        HotelConfirmOrderController *page = input.agreement ? new Get_ConfirmOrder : new HotelConfirmOrderController;
        page->X = input.X;
        page->Y = input.Y;
        page->NAME = input.NAME;
        page->GUID = input.GUID;
        page->isVerificationDB = input.isVerificationDB;
        page->tel = input.tel;
        page->G_OR_S = input.G_OR_S;
        page->Is_Check = input.Is_Check;
        page->dayPriceDataArr = input.dayPriceDataArr;
        // The day list is turned into DaysListModel records here, while the day prices above are
        // handed over in the form they came in.
        page->daysListArray = net::recordsFrom<DaysListModel>(input.daysListArray);
        return page;
    };
    routes.makeFlightSearch = []() -> platform::ViewController * {
        auto *search = new ChiTicket;
        search->inter = 1;
        return search;
    };
    routes.makeFlightFillIn = [](const QString &type) -> platform::ViewController * {
        auto *fillIn = new AP_FillInTheOrderTableViewController;
        fillIn->setType(type);
        return fillIn;
    };
    routes.makeHelpPage = [] { return new HelpViewController; };
    routes.makePersonalDataPage = [] {
        auto *page = new UserInformationViewController;
        page->leftViewPersent = QStringLiteral("头像");
        return page;
    };
    // Kept as a function of its own, so the order pages can also be filled without the routes
    // above.
    fillOrderRoutes();
}
