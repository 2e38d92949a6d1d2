#pragma once

#include "HotelBookingRequests.h"
#include "HotelFillInSetup.h"

#include "platform/IndexPath.h"
#include "ui/AppRoutes.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class ApproverLevels;
namespace hotel::fillin {
class ArrivalChooser;
}
namespace booking {
struct FormRow;
}
class DetailsOfChargesView;
class FillHeaderView;
class failImage;
class footPriceBtn;
class HotelFillInSubmission;
class HotelFillInTable;
class QPushButton;
namespace ui {
class LoadingScope;
} // namespace ui

// What the two hotel fill-in pages share: the booking header, the order form
// as a grouped table, the footer with the total and "下一步", the arrival
// sheet, the guests, the approvers and the guarantee row. The kind of hotel
// decides the requests, the totals and the order's details (HotelFillInSetup,
// HotelFillInSubmission); a page adds its inputs and its confirm page.
class HotelFillInPage : public NoNavViewController
{
    Q_OBJECT
public:
    HotelFillInPage(hotel::HotelKind kind, QObject *parent = nullptr);
    ~HotelFillInPage() override;

    QString X, Y, GUID, NAME;

    HotelFillInSetup *setup() const { return m_setup; }

protected:
    void viewDidLoad() override;
    // Copies the detail page's inputs into the set-up.
    virtual void takeInputs() = 0;
    // The header's room and bed texts.
    virtual QString roomName() const = 0;
    virtual QString bedType() const = 0;
    // The confirm page's inputs, the guest picker's title.
    virtual void fillConfirmInput(ui::HotelConfirmInput &input) const = 0;
    virtual QString guestPickerTitle() const = 0;
    // The breakdown's nights and their prices.
    virtual void fillBreakdown(DetailsOfChargesView *panel) const = 0;
    void viewWillDisappear(bool animated) override;

    hotel::HotelKind kind() const { return m_kind; }

private:
    void makeFooter(int W);
    void hotelDetails();
    void nextController();
    // The footer's price: opens or closes the breakdown.
    void footerPriceImg();
    // A tap on a row: what it opens.
    void didSelectRow(const platform::IndexPath &indexPath);
    void addUserName();
    // The latest-arrival sheet and its cover, made on first use.
    void openArrival();
    // The guarantee row: the card form, when there is one to open.
    void openGuaranteeForm();
    // What the card form hands back after a valid save.
    void DBuser(const QList<booking::FormRow> &rows);

    void layout(int W, int H);
    void loaded(HotelFillInSetup::Outcome outcome);
    void setbackImage();
    void showTotal();
    void roomCountChosen(const QString &count);
    void editGuest(int row);
    void openTextEditor(int section, int row);
    void approversLoaded(bool afterChoice, bool failed);
    void openConfirmPage();

    hotel::HotelKind m_kind;
    HotelFillInSetup *m_setup;
    ApproverLevels *m_levels;
    HotelFillInSubmission *m_submission;
    std::unique_ptr<ui::LoadingScope> m_loading;
    hotel::fillin::ArrivalChooser *m_arrival;
    HotelFillInTable *m_table = nullptr;
    FillHeaderView *header = nullptr;
    QPointer<QWidget> footerView;
    QPointer<footPriceBtn> footerPrice;
    // The nightly price breakdown, made on first opening.
    QPointer<DetailsOfChargesView> priceView;
    QPointer<QPushButton> next;
    QPointer<failImage> back; // the no-data overlay
};
