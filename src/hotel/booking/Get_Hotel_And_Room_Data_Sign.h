#pragma once

#include "HotelDetailsController.h"

// An agreement hotel ("自签"): the same top of the page, then its rooms, each
// opening to its nights; reserving a room opens the agreement order page.
class Get_Hotel_And_Room_Data_Sign : public HotelDetailsController
{
    Q_OBJECT
public:
    using HotelDetailsController::HotelDetailsController;

protected:
    bool isAgreement() const override { return true; }
    void sendDetail() override;
    void sendBooking(const QString &roomId, const QString &ratePlanId, const QJsonArray &prices) override;
    QString hotelName() const override { return m_agreement.data.hotel.Hotel_Name; }
    QString hotelAddress() const override { return m_agreement.data.hotel.Hotel_Address; }
    QString hotelPictures() const override { return m_agreement.data.hotel.Hotel_Picture; }
    bool hasHotel() const override { return m_agreement.succeeded(); }
    int groupCount() const override { return int(m_agreement.data.groups.size()); }
    int rowsOfGroup(int group) const override { return int(m_agreement.data.groups.value(group).nights.size()); }
    platform::TableViewCell *servicesCell(platform::TableView *tableView) override;
    platform::TableViewCell *groupCell(platform::TableView *tableView, int group, int row) override;
    QWidget *groupHeader(int group) override;

private:
    // Rooms sharing a number open and close together.
    void toggleRoomNumber(const QString &roomNo);
    // Books the room (HR_GUID, HR_NO).
    void httpSelectRoomRequest(const QString &roomGuid, const QString &roomNo);

    net::Result<hotel::AgreementDetail> m_agreement;
};
