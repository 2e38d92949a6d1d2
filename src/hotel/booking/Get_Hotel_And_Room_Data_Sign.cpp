/*
 * Fills the hotel page for agreement hotels from a single reply kept in m_agreement, which the
 * headers, the cells and the booking step all read. The inherited m_open runs parallel to its
 * groups, one flag for each, and is rebuilt with every reply. A tap in a group's header either
 * flips these flags or asks for the room; a finished booking opens the order page with that room's
 * nights.
 */
#include "Get_Hotel_And_Room_Data_Sign.h"

#include "GetlFillInController.h"
#include "HotelDetailTexts.h"
#include "InformationCell.h"
#include "SelfSignedHotelCell.h"
#include "SelfSignedHotelHeaderView.h"

#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/TableView.h"
#include "ui/Button.h"

#include <QLabel>

void Get_Hotel_And_Room_Data_Sign::sendDetail()
{
    hotel::hotelAndRoomsSign(searchCode(), this, [this](const net::Reply &reply) {
        m_agreement = hotel::readAgreementDetail(reply);
        // Rebuilt before showDetail, so that no flag from an earlier reply is applied to the new
        // groups; each group starts closed.
        m_open = QList<bool>(m_agreement.data.groups.size(), false);
        showDetail(m_agreement.succeeded());
    });
}

void Get_Hotel_And_Room_Data_Sign::toggleRoomNumber(const QString &roomNo)
{
    // The loop goes on after a match, because several groups can carry the same number. Checking
    // both sizes keeps the index inside each list.
    for (int i = 0; i < m_agreement.data.groups.size() && i < m_open.size(); ++i)
        if (m_agreement.data.groups.at(i).room.HR_NO == roomNo)
            m_open[i] = !m_open[i];
    tableView->reloadData();
}

void Get_Hotel_And_Room_Data_Sign::httpSelectRoomRequest(const QString &roomGuid, const QString &roomNo)
{
    // The price list is passed empty, as sendBooking in this class ignores that argument.
    HotelDetailsController::httpSelectRoomRequest(roomGuid, roomNo, {});
}

void Get_Hotel_And_Room_Data_Sign::sendBooking(const QString &roomId, const QString &ratePlanId, const QJsonArray &)
{
    hotel::addHotelAndRoomSign(searchCode(), roomId, ratePlanId, this, [this, roomId](const net::Reply &reply) {
        // The order page is created inside this callback, so none exists unless finishBooking runs
        // it. The room's id is captured by value because both callbacks can run after this method
        // has returned.
        finishBooking(reply, [this, roomId] {
            auto *page = new GetlFillInController;
            page->X = X;
            page->Y = Y;
            page->GUID = GUID;
            page->NAME = NAME;
            page->interfaceType = QStringLiteral("自签酒店");
            // Only the nights of the booked room go along, and they are set before the push so
            // that the page has them when it appears.
            page->daysListArray = hotel::nightsOfRoom(m_agreement.data.nights, roomId);
            navigationController()->pushViewController(page, true);
        });
    });
}

platform::TableViewCell *Get_Hotel_And_Room_Data_Sign::servicesCell(platform::TableView *table)
{
    auto *cell = static_cast<InformationCell *>(table->dequeueReusableCellWithIdentifier(InformationCell::Identifier));
    if (!cell)
        cell = new InformationCell;
    cell->setRoomModel(m_agreement.data.hotel);
    return cell;
}

QWidget *Get_Hotel_And_Room_Data_Sign::groupHeader(int group)
{
    auto *header = new SelfSignedHotelHeaderView;
    // A group without a flag counts as closed.
    const bool open = m_open.value(group);
    header->roomType->setImage(
        platform::Images::named(open ? QStringLiteral("icon_hotel_selectdate") : QStringLiteral("icon_log_select")));
    header->roomType->setProperty("markImage",
                                  open ? QStringLiteral("icon_hotel_selectdate") : QStringLiteral("icon_log_select"));
    header->typeBlock = [this](SelfSignedHotelHeaderView::Action action, const QString &roomNo,
                               const QString &roomGuid) {
        // The block receives the number before the GUID, while the request takes the GUID first.
        // Both are strings, so the compiler would not notice a swap.
        if (action == SelfSignedHotelHeaderView::Action::Reserve)
            httpSelectRoomRequest(roomGuid, roomNo);
        else
            toggleRoomNumber(roomNo);
    };
    header->setModel(m_agreement.data.groups.value(group).room);
    return header;
}

platform::TableViewCell *Get_Hotel_And_Room_Data_Sign::groupCell(platform::TableView *table, int group, int row)
{
    auto *cell =
        static_cast<SelfSignedHotelCell *>(table->dequeueReusableCellWithIdentifier(SelfSignedHotelCell::Identifier));
    if (!cell)
        cell = new SelfSignedHotelCell;
    // The group must be within range here, since at() does not tolerate a bad index; a missing
    // night merely gives a default one.
    const hotel::AgreementRoomGroup &room = m_agreement.data.groups.at(group);
    const DaysListModel night = room.nights.value(row);
    cell->title->setText(hotel::nightRowTitle(night, room.room));
    cell->pric->setText(hotel::nightRowPrice(night));
    return cell;
}
