#pragma once

#include "DaysListModel.h"

#include "ui/NoNavViewController.h"

#include <QList>
#include <QString>

class FillHeaderView;

// The agreement hotel's order page as far as the detail page needs it: the
// booked room's nights, under "填写订单".
class GetlFillInController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit GetlFillInController(QObject *parent = nullptr);

    QString X, Y, GUID, NAME;
    QString interfaceType; // "自签酒店"
    QList<DaysListModel> daysListArray;

    FillHeaderView *header = nullptr;
    void hotelDetails();

protected:
    void viewDidLoad() override;
};
