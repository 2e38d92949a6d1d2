#pragma once

#include "train_OrderOne_Model.h"

#include "platform/TableViewCell.h"

#include <QDate>
#include <QString>

class QLabel;
namespace platform {
class TableView;
class ViewController;
}
namespace ui {
class Button;
}

// The journey row of the train order pages: number, day, stations, times,
// running time and the stops button between the stations.
class train_OrderOneTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit train_OrderOneTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    // What the row shows of one journey; the day as "yyyy-MM-dd", the running time in minutes.
    struct Journey
    {
        QString number;
        QString fromName;
        QString toName;
        QString fromTime;
        QString toTime;
        QString day;
        QString minutes;
    };
    // Fills every label; the day reads "… 今日 开" on the given today.
    void showJourney(const Journey &journey, const QDate &today);

    // The fill-in and confirm pages' row of the order being made, its stops opened over the page.
    static train_OrderOneTableViewCell *journeyRow(platform::TableView *tableView, const train_OrderOne_Model &journey,
                                                   const QDate &today, platform::ViewController *page);

    QLabel *train_One_numLab = nullptr;
    QLabel *train_One_dateLab = nullptr;
    QLabel *train_One_startLab = nullptr;
    QLabel *train_One_arriveLab = nullptr;
    QLabel *train_One_startDateLab = nullptr;
    QLabel *train_One_arriveDateLab = nullptr;
    QLabel *train_One_TimeLabe = nullptr;
    ui::Button *train_One_stoppingBtn = nullptr;

signals:
    // The stops button: the number the row shows at the tap.
    void trainStopping_Action(const QString &trainNumber);

private:
    void loadUI();
};
