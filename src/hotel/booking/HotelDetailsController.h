#pragma once

#include "ui/NoNavViewController.h"

#include <QString>

class QLabel;

// The hotel detail page as far as the list needs it: titled with the
// hotel's name, it shows the hotel and the stay it was opened for.
class HotelDetailsController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit HotelDetailsController(QObject *parent = nullptr);

    int type = 1;
    QString X, Y, NAME, GUID;
    QString startDate, endDate;
    int HO_XGREAD = 0;

    QLabel *summary = nullptr;

protected:
    void viewDidLoad() override;
    // The line naming the kind of hotel.
    virtual QString kindText() const { return QStringLiteral("酒店详情"); }
};
