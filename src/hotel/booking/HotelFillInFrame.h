#pragma once

#include "HotelBookingRequests.h"
#include "HotelFillInSubmission.h"

#include "ui/AppRoutes.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ApproverLevels;
class DetailsOfChargesView;
class FillHeaderView;
class HotelFillInSetup;
class footPriceBtn;
class paymentView;
class QPushButton;
class QWidget;
class QObject;
namespace booking {
class OrderForm;
}
namespace platform {
class Cover;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
} // namespace platform

// What the hotel fill-in page builds around its table: the footer, the
// header's texts, the section headers, the arrival sheet, the price
// breakdown and the confirm page's inputs, each from the set-up's values.
namespace hotel::fillin {

// The approver levels of the kind of hotel, choosing into the form.
ApproverLevels *makeLevels(hotel::HotelKind kind, booking::OrderForm *form, QObject *parent);

// The booking's summary on the blue band, with the detail page's hotel name until the stay loads.
FillHeaderView *makeHeader(QWidget *page, const QString &name);

// The grouped table of the order form, under the header.
platform::TableView *makeFormTable(QWidget *page, platform::TableViewDataSource *dataSource,
                                   platform::TableViewDelegate *delegate);

// The white bar under the table: the total, opening the breakdown, and "下一步".
struct Footer
{
    QWidget *view = nullptr;
    footPriceBtn *price = nullptr;
    QPushButton *next = nullptr;
};
Footer makeFooter(QWidget *page, int screenWidth);

// The stay as loaded; the hotel's name falls back to the one the detail page gave.
void fillHeader(FillHeaderView *header, const HotelFillInSetup &setup, const QString &fallbackName, const QString &room,
                const QString &bed);

// The height and view over a section of the form: the guarantee notice over
// the rooms, the guests' header with its add button, the approval header.
qreal sectionHeaderHeight(const HotelFillInSetup &setup, int section);
QWidget *sectionHeader(const HotelFillInSetup &setup, int section, std::function<void()> addGuest);

// The latest-arrival sheet on its dimming cover, made on first opening and
// shown again after; the cover goes with the chooser.
class ArrivalChooser
{
public:
    ArrivalChooser();
    ~ArrivalChooser();
    ArrivalChooser(const ArrivalChooser &) = delete;
    ArrivalChooser &operator=(const ArrivalChooser &) = delete;

    // The choices with the current one marked; a choice hides the sheet, then chosen(option).
    void open(const QSize &size, const QStringList &choices, const QString &current,
              std::function<void(const QString &option)> chosen);
    paymentView *sheet() const { return m_sheet; }
    platform::Cover *cover() const { return m_cover; }

private:
    QPointer<platform::Cover> m_cover;
    QPointer<paymentView> m_sheet;
    // Shared with the sheet's callbacks, which may outlive a drawing of the page.
    std::shared_ptr<std::function<void(const QString &)>> m_chosen;
};

// The breakdown's stay, rooms and total; the nights are the page's to add.
void fillCharges(DetailsOfChargesView *panel, const HotelFillInSetup &setup);

// The approvers the submission sends, read from the levels while they last.
std::function<HotelFillInSubmission::Approvers(bool)> approversOf(ApproverLevels *levels);

// The confirm page's inputs the set-up knows; the page adds its nights.
ui::HotelConfirmInput confirmInput(const HotelFillInSetup &setup, bool agreement, const QString &X, const QString &Y,
                                   const QString &NAME, const QString &GUID);

} // namespace hotel::fillin
