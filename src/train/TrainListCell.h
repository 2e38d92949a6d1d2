#pragma once

#include "TrainListRows.h"

#include "platform/TableViewCell.h"

#include <functional>

class QLabel;
namespace ui {
class Button;
}

// One train of the day's list. Every show rewrites every part, so a reused
// row never keeps a sold-out row's grey time or icons.
class TrainListCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static const QString Identifier; // "AP_SearchTableViewCellIdentifier"

    explicit TrainListCell(QWidget *parent = nullptr);

    void show(const train::TrainRowTexts &texts, const QString &number);

    // The train button: the stops of trainNum.
    std::function<void(const QString &trainNum)> trainWayStation;
    QString trainNum;

    ui::Button *train = nullptr;
    QLabel *startDate = nullptr;
    QLabel *arriveDate = nullptr;
    ui::Button *startCity = nullptr;
    ui::Button *arriveCity = nullptr;
    QLabel *whenLong = nullptr;
    QLabel *ticketPrice = nullptr;
    QLabel *seatLevel = nullptr;
    QLabel *numberVotes = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout(int W);
};
