/*
 * Declares the hotel row of the orders tab. The labels belong to the card drawn by the base class,
 * and the pointers give its parts names that callers can use.
 */
#pragma once

#include "Hotel_OrderListModel.h"
#include "OrderCardCell.h"

class QLabel;

// A hotel order row of the orders tab, drawn from its order card.
class Hotel_OrderListTableViewCell : public OrderCardCell
{
    Q_OBJECT
public:
    Hotel_OrderListTableViewCell(Style style, const QString &reuseIdentifier, const Hotel_OrderListModel &model,
                                 QWidget *parent = nullptr);

    const Hotel_OrderListModel &cellModel() const { return m_cellModel; }
    // Static, so a date can be formatted without a cell.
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
    // A copy, so the cell keeps its order when the list is replaced.
    Hotel_OrderListModel m_cellModel;
};
