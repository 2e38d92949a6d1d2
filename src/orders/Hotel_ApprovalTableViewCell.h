/*
 * Declares the hotel row of the approval lists. The base class owns the drawing; the label
 * pointers here are only names for parts of it, set once in the constructor.
 */
#pragma once

#include "Hotel_OrderListModel.h"
#include "OrderCardCell.h"

class QLabel;

// A hotel order row of the approval lists, drawn from its order card.
class Hotel_ApprovalTableViewCell : public OrderCardCell
{
    Q_OBJECT
public:
    // Any checkStats other than 0 asks for the approved list's card.
    Hotel_ApprovalTableViewCell(Style style, const QString &reuseIdentifier, const Hotel_OrderListModel &model,
                                int checkStats, QWidget *parent = nullptr);

    const Hotel_OrderListModel &cellModel() const { return m_cellModel; }
    int seleCheckTypeStats() const { return m_seleCheckTypeStats; }
    static QString forInDate(const QString &date);

    QLabel *ApprovalTimer = nullptr;
    QLabel *hotel_ListAmount = nullptr;
    QLabel *hotel_ListNumber = nullptr;
    QLabel *hotel_ListName = nullptr;
    QLabel *hotel_ListDetail = nullptr;
    QLabel *hotel_ListPersonName = nullptr;
    // Hides the base's stateLabel, which ApprovalTimer points to.
    QLabel *stateLabel = nullptr; // approved list only

private:
    // The cell's own copy, so it does not depend on the list's storage.
    Hotel_OrderListModel m_cellModel;
    int m_seleCheckTypeStats = 0;
};
