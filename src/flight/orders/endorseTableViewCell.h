#pragma once

#include "changeModel.h"

#include "platform/TableViewCell.h"

#include <QStringList>

class QLabel;

// One rebooking application of a passenger: title, application time and state
// badge, then a caption and a value per line; the fee line only for "有改升".
// The record decides the lines and the badge colour; the page fills the texts.
class endorseTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    endorseTableViewCell(Style style, const QString &reuseIdentifier, const changeModel &endorseMode,
                         QWidget *parent = nullptr);

    static bool showsFee(const changeModel &record);

    QLabel *endorseStatus = nullptr;
    QLabel *endorseDate = nullptr;
    QLabel *endorse_Sign_Date = nullptr;
    QLabel *endorse_S_Time = nullptr;
    QLabel *endorse_E_Time = nullptr;
    QLabel *endorse_FlightNo = nullptr;
    QLabel *enderse_Seat = nullptr;
    QLabel *enderse_Fee = nullptr;
    // The captions shown, top to bottom.
    QStringList array;
};
