#pragma once

#include "wayToSiteModel.h"

#include "platform/TableViewCell.h"

class QLabel;

// One stop of a train's timetable: number, station, arrival, departure and
// stay, side by side in five equal columns.
class train_shiftTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit train_shiftTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    void showStop(const wayToSiteModel &stop);

    QLabel *train_numLab = nullptr;
    QLabel *train_stationLab = nullptr;
    QLabel *train_arriveLab = nullptr;
    QLabel *train_goLab = nullptr;
    QLabel *train_stayLab = nullptr;

private:
    void loadUI();
};
