/*
 * Draws a row of service icons from a hotel's code string. Either setter stores its record and
 * rebuilds the icons from Hotel_SS, so the last call decides what is shown. Layout then sizes the
 * strip and centres the icons again.
 */
#include "InformationCell.h"

#include "hotel/search/HotelListRows.h"
#include "platform/ImageView.h"

InformationCell::InformationCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    service = new QWidget(contentView());
    service->setObjectName(QStringLiteral("service"));
    setAccessoryType(AccessoryType::DisclosureIndicator);
}

void InformationCell::setModel(const MainRoomModel &record)
{
    model = record;
    showServices(record.Hotel_SS);
}

void InformationCell::setRoomModel(const RoomModel &record)
{
    roomModel = record;
    showServices(record.Hotel_SS);
}

void InformationCell::showServices(const QString &codes)
{
    // Icons of the previous record go first, or a cell filled twice would show both sets.
    qDeleteAll(service->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    for (const hotel::FacilityIcon &facility : hotel::HotelListRows::facilitiesOf(codes)) {
        auto *icon = new platform::ImageView(service);
        icon->setObjectName(facility.icon);
        icon->setImageNamed(facility.icon);
        icon->setContentMode(platform::ImageView::ScaleAspectFit);
        icon->setGeometry(facility.x, (service->height() - 11) / 2, 22, 11);
        // A child added to a parent that is already visible stays hidden until it is shown.
        icon->show();
    }
}

void InformationCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    service->setGeometry(15, 11, contentView()->width() - 30, 22);
    // Icons may have been made before the strip had its height of 22, so y is worked out again,
    // here (22 - 11) / 2 = 5, and x is kept.
    for (QWidget *icon : service->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        icon->move(icon->x(), (service->height() - 11) / 2);
}
