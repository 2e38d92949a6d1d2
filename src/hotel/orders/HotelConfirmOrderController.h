#pragma once

#include "HotelConfirmSections.h"
#include "HotelConfirmVariant.h"

#include "hotel/booking/DaysListModel.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/NoNavViewController.h"

#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class DetailsOfChargesView;
class FillHeaderView;
class HeaderLabelText;
class failImage;
class footPriceBtn;
namespace platform {
class TableView;
}
namespace ui {
class Button;
}

// The last step of a hotel booking, "确认订单": the order the fill-in page
// cached on the service, read back for a last look, its nightly prices on
// the footer's price button, and created by "提交订单". This is the ordinary
// hotel's page; Get_ConfirmOrder is the agreement one, the same design with
// the differences of its variant.
class HotelConfirmOrderController : public NoNavViewController,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit HotelConfirmOrderController(QObject *parent = nullptr);
    ~HotelConfirmOrderController() override;

    // What the fill-in page hands over.
    QString tel;
    int Is_Check = 0;
    int G_OR_S = 0;
    QString X, Y, NAME, GUID;
    QString isVerificationDB;
    QJsonArray dayPriceDataArr;         // ordinary hotels
    QList<DaysListModel> daysListArray; // agreement hotels

    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int section) override;
    QWidget *viewForHeaderInSection(platform::TableView *, int section) override;
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;

protected:
    HotelConfirmOrderController(const hotel::ConfirmVariant &variant, QObject *parent);

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void httpAddOrderRequest();
    void setbackImage();
    void footerPriceImg();
    void SingleTap();
    void hotelDetails();
    void nextController();
    void examination(const QString &message);

    QString searchCode() const;
    void showOrder(const hotel::CachedOrder &cached);
    void buildHeader();
    void fillBreakdown();
    void finishCreating(const net::Reply &reply);
    void layout(int W, int H);
    QWidget *rulesHeader();
    QWidget *guestsHeader();

    const hotel::ConfirmVariant &m_variant;
    std::optional<hotel::CachedOrder> m_cached;
    hotel::ConfirmSections m_sections;
    hotel::ConfirmStay m_stay;
    QWidget *m_band = nullptr;
    QWidget *m_strip = nullptr;
    bool m_creating = false;
    bool m_created = false;

    platform::TableView *mainTableView = nullptr;
    QWidget *footerView = nullptr;
    footPriceBtn *footerPrice = nullptr;
    ui::Button *next = nullptr;
    QPointer<DetailsOfChargesView> priceView;
    failImage *back = nullptr;
    FillHeaderView *fillHeader = nullptr;
};
