#pragma once

#include "OrderCard.h"

#include "platform/TableViewCell.h"

class QLabel;
class QPushButton;

namespace platform {
class ImageView;
}

// A list row drawn from an order card: the head, a separator (or the card's
// fixed place for its lines), the lines at 28 points apart and the actions
// under the last line. The kinds' cells name the parts their lists and tests
// use.
class OrderCardCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    struct LineView
    {
        QWidget *row = nullptr; // the line's strip across the card
        QLabel *caption = nullptr;
        platform::ImageView *icon = nullptr; // with an icon only
        QLabel *lead = nullptr;              // with a lead only
        QLabel *value = nullptr;
        QLabel *aside = nullptr; // with an aside only
    };

    OrderCardCell(Style style, const QString &reuseIdentifier, const orders::OrderCard &card,
                  QWidget *parent = nullptr);

    const orders::OrderCard &card() const { return m_card; }
    QLabel *stateLabel = nullptr;
    platform::ImageView *badgeIcon = nullptr; // with a badge only
    QLabel *badgeLabel = nullptr;
    QLabel *amountLabel = nullptr;
    QList<LineView> lineViews;
    QList<QPushButton *> actionButtons; // one per action

signals:
    void actionTapped(int index);

private:
    void draw();

    orders::OrderCard m_card;
};
