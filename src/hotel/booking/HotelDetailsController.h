#pragma once

#include "HotelBookingRequests.h"

#include "pickers/ZBJCalendarRangeSelectorDelegate.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/NoNavViewController.h"
#include "ui/SectionPlan.h"

#include <QJsonArray>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>

class failImage;
class ZBJSimpleRangeSelectionController;
namespace platform {
class CarouselView;
class TableView;
}
namespace ui {
class Button;
class LoadingScope;
} // namespace ui

// An ordinary hotel: pictures, address, services and stay, then its room
// types, each opening to its rate plans; booking a plan opens the order page.
// The agreement hotel's page (Get_Hotel_And_Room_Data_Sign) shares the top
// of the table and the page's life, and lists rooms with their nights instead.
class HotelDetailsController : public NoNavViewController,
                               public ZBJCalendarRangeSelectorDelegate,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit HotelDetailsController(QObject *parent = nullptr);
    ~HotelDetailsController() override;

    // What the bar's back and menu buttons leave the graded title on both sides.
    static constexpr int TitleMargins = 150;

    int type = 1; // the list row's hotel kind; kept
    QString X, Y, NAME, GUID;
    QString startDate, endDate; // "yyyy-MM-dd"
    int HO_XGREAD = 0;
    int numberDay = 0;

    // The range calendar's answer: the days become the stay and the rooms are asked again.
    void popViewController(ZBJSimpleRangeSelectionController *controller, const QDate &start,
                           const QDate &end) override;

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
    enum class Section { Hotel, Stay, Group };

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void httpSelectRoomRequest(const QString &roomId, const QString &ratePlanId, const QJsonArray &prices);

    // What differs between the two kinds of hotel.
    virtual bool isAgreement() const { return false; }
    virtual void sendDetail();
    virtual void sendBooking(const QString &roomId, const QString &ratePlanId, const QJsonArray &prices);
    virtual QString hotelName() const { return m_detail.data.hotel.Hotel_Name; }
    virtual QString hotelAddress() const { return m_detail.data.hotel.Hotel_Address; }
    virtual QString hotelPictures() const { return m_detail.data.hotel.Hotel_Picture; }
    virtual bool hasHotel() const { return m_detail.succeeded(); }
    virtual int groupCount() const { return int(m_detail.data.groups.size()); }
    virtual int rowsOfGroup(int group) const { return int(m_detail.data.groups.value(group).plans.size()); }
    virtual platform::TableViewCell *servicesCell(platform::TableView *tableView);
    virtual platform::TableViewCell *groupCell(platform::TableView *tableView, int group, int row);
    virtual QWidget *groupHeader(int group);

    // After a detail reply: the page shown, or the no-data state.
    void showDetail(bool usable);
    // After a booking reply: the order page, or an alert and the page kept.
    void finishBooking(const net::Reply &reply, const std::function<void()> &open);
    bool beginBooking();
    QString searchCode() const;

    QList<bool> m_open;
    platform::TableView *tableView = nullptr;

private:
    void httpRequestData();
    void examination(const QString &title, const QString &message);
    void addressClick();
    void setbackImage();
    void ScroollImage();
    void toggleGroup(int group);
    void setHotelTitle();
    void placePictures(int slot, const QPixmap &picture);

    net::Result<hotel::HotelDetail> m_detail;
    ui::SectionPlan<Section> m_plan;
    QList<QPixmap> m_pictures;
    int m_pictureRound = 0;
    // The overlay while the detail, and while a booking, is pending.
    std::unique_ptr<ui::LoadingScope> m_loading;
    std::unique_ptr<ui::LoadingScope> m_booking;

    platform::CarouselView *carousel = nullptr;
    failImage *noData = nullptr;
    ui::Button *titleButton = nullptr; // the graded title; null for grade 0
    // A stay calendar the page can hand its dates to; nothing opens it here.
    QPointer<ZBJSimpleRangeSelectionController> rangeController;
};
