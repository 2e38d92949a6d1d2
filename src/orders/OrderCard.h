#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

struct ApprovalModel;
struct orderModel;
struct Hotel_OrderListModel;
struct Train_OrderListModel;

namespace orders {

// What one list row of an order shows, without its widgets: a head with the
// state, a pay badge and the amount; caption/value lines at one pitch; the
// actions. Each kind's function below gives the texts and the row's height
// together, and OrderCardCell draws any card the one way.
struct OrderCard
{
    struct Line
    {
        QString caption;
        QString value;
        std::optional<QString> icon;  // an image before the value (the trip's nature)
        std::optional<QString> lead;  // an orange text before the value (a day)
        std::optional<QString> aside; // a small text at the line's right end
        std::optional<QColor> asideColor;
    };
    struct Badge
    {
        bool visible = false;
        QString text;
        QString image;
    };
    struct Action
    {
        QString title;
        bool visible = true;
        bool quiet = false; // grey, beside the main action
    };

    QString state;
    QColor stateColor;
    qreal statePoints = 16;
    std::optional<Badge> badge; // only the kinds that have one
    QString amount;
    qreal amountPoints = 16;
    std::optional<QColor> amountColor; // orange unless the kind says otherwise
    QList<Line> lines;
    // Lines sit under a separator, which comes lower as the screen grows
    // taller; a card of a fixed height gives its first line a fixed place
    // instead and draws no separator, so its lines stay inside it.
    std::optional<int> linesTop;
    int iconSpacing = 5;   // from a line's icon to its text
    QList<Action> actions; // side by side, ending at the right
    int height = 0;
};

// The orders tab's flight rows, and the rebooked list's (its own state
// colours, the operation's date and the amount as sent).
enum class FlightRows { Orders, Rebooked };
OrderCard flightCard(const orderModel &order, FlightRows rows = FlightRows::Orders);
OrderCard hotelCard(const Hotel_OrderListModel &order);
// The approval lists' hotel rows: the time it was ordered in place of the
// state; the approved list shows the approval state at the last line's end.
OrderCard hotelApprovalCard(const Hotel_OrderListModel &order, bool approvedList);
OrderCard trainCard(const Train_OrderListModel &order);
// The approval lists' flight rows, alike.
OrderCard flightApprovalCard(const ApprovalModel &order, bool approvedList);

} // namespace orders
