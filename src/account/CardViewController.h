/*
 * Binds the shared record list to the mileage card model and its two form pages, and gives the
 * inherited data, models and add action names that speak of mileage.
 */
#pragma once

#include "AddMileageViewController.h"
#include "CardMileageCellModel.h"
#include "SeleMileageViewController.h"

#include "ui/RecordListViewController.h"

// "里程卡": the signed-in user's mileage cards.
class CardViewController
    : public RecordListViewController<CardMileageCellModel, AddMileageViewController, SeleMileageViewController>
{
    Q_OBJECT
public:
    explicit CardViewController(QObject *parent = nullptr);

    const QJsonArray &CardMileageDataArray() const { return dataArray(); }
    const QList<CardMileageCellModel> &CardMileageModelArray() const { return modelArray(); }

    void addMileageAct() { openAddPage(); }
};
