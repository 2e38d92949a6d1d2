#pragma once

#include "HotelListModel.h"

#include "platform/TableViewCell.h"

#include <QList>
#include <QUrl>

class QLabel;
namespace platform {
class ImageView;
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
    QWidget *starImgView = nullptr;
    QLabel *hp = nullptr;
    QWidget *functionView = nullptr;
    QLabel *addressName = nullptr;
    QLabel *price = nullptr;

    void prepareForReuse() override;

protected:
    void layoutSubviews() override;

private:
    void clearStrips();
    QUrl m_picture;
    int m_stars = 0;
};
