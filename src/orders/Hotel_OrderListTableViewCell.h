#pragma once

#include "Hotel_OrderListModel.h"

#include "platform/TableViewCell.h"

class QLabel;

namespace platform {
class ImageView;
}

// A hotel order row of the orders tab; it fills every text from its record.
class Hotel_OrderListTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    Hotel_OrderListTableViewCell(Style style, const QString &reuseIdentifier, const Hotel_OrderListModel &model,
                                 QWidget *parent = nullptr);

    const Hotel_OrderListModel &cellModel() const { return m_cellModel; }
    static QString forInDate(const QString &date);

    QLabel *hotel_ListStatus = nullptr;
    QLabel *hotel_ListAmount = nullptr;
    platform::ImageView *PublicImageView = nullptr;
    QLabel *hotel_ListNumber = nullptr;
    QLabel *hotel_ListName = nullptr;
    QLabel *hotel_ListDetail = nullptr;
    QLabel *hotel_ListPersonName = nullptr;
    QLabel *hotel_ListDate = nullptr;

private:
    void loadUI();

    Hotel_OrderListModel m_cellModel;
};
