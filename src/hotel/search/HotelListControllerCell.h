#pragma once

#include "HotelListModel.h"
#include "PriceLabel.h"

#include "platform/TableViewCell.h"

#include <QList>
#include <QUrl>

class QLabel;
namespace platform {
class ImageView;
}
namespace hotel {
class IconStrip;
}

// One hotel of the result list: picture, name, stars, recommendation,
// facilities, address and the lowest price.
class HotelListControllerCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("HotelListControllerCell");
    HotelListControllerCell();

    void setModel(const HotelListModel &model);
    HotelListModel model;

    platform::ImageView *hotelImg = nullptr;
    QLabel *hotelName = nullptr;
    hotel::IconStrip *icons = nullptr; // the stars, and the facilities on the line under them
    QLabel *hp = nullptr;
    QLabel *addressName = nullptr;
    hotel::PriceLabel *price = nullptr;

    void prepareForReuse() override;

protected:
    void layoutSubviews() override;

private:
    void clearStrips();
    void setNameColor(const QString &sheet);
    QUrl m_picture;
    int m_stars = 0;
};
