#pragma once

#include "MoreTicket_Model.h"

#include "platform/TableViewCell.h"

#include <QList>

class QLabel;
namespace ui {
class Button;
}

// The fill-in page's ticket kinds, one 44-point strip each: seat, price with
// the fee, tickets left and a radio button. The row is built for one list and
// one choice; a tap marks the tapped kind and hands it to seleSeat.
class train_OrderTwoTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static constexpr int FirstTag = 370;

    // chosen: the index of the chosen kind, -1 for none.
    train_OrderTwoTableViewCell(const QList<MoreTicket_Model> &modelArr, int chosen,
                                const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    QList<ui::Button *> choiceButtons;
    QList<QLabel *> seatLabels;
    QList<QLabel *> priceLabels;
    QList<QLabel *> countLabels;

signals:
    void seleSeat(int index);

private:
    void choose(int index);
};
