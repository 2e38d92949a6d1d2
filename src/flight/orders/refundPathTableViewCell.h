#pragma once

#include "passengersModel.h"

#include "platform/TableViewCell.h"

#include <QList>

#include <functional>

class QLabel;
class QPushButton;
class changeHeaderBtn;
struct pathModel;
class refundPathTableViewCell;
namespace platform {
class ImageView;
}

// Hears a passenger head of a refund segment row toggled; the head's mark
// already shows the new state and the head waits to be made tappable again.
class refundTabdelegate
{
public:
    virtual ~refundTabdelegate() = default;
    virtual void refundTabeleViewClick(refundPathTableViewCell *cell, changeHeaderBtn *seledButton) = 0;
};

// One flight segment on the refund application: band, route, rules, hint and a
// head per passenger. The row keeps no choice of its own; a head is chosen
// when its mark is on.
class refundPathTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    refundPathTableViewCell(Style style, const QString &reuseIdentifier, const QList<passengersModel> &proesonArr,
                            QWidget *parent = nullptr);

    // Head geometry: four to a row, 96 apart, below the hint.
    static constexpr int HeadHeight = 86;
    static constexpr int HeadPitch = 96;
    static constexpr int TagBase = 1500;

    QWidget *refundheaderView = nullptr;
    QLabel *refunddetailPLabel = nullptr;
    QLabel *refunddetailYearDate = nullptr;
    QLabel *refundplanNameLabel = nullptr;
    platform::ImageView *refundplanNameImage = nullptr;
    QLabel *refundgoCityLabel = nullptr;
    QLabel *refundarriveCityLabel = nullptr;
    QLabel *refundgoCityDate = nullptr;
    QLabel *refundarriveCityDate = nullptr;
    QLabel *refundgoAirport = nullptr;
    QLabel *refundtoAirport = nullptr;
    QLabel *refundintervalLabel = nullptr;
    QLabel *hintLabel = nullptr;        // "请点击头像选择"
    QPushButton *rulesButton = nullptr; // "退改签事项▼"
    std::function<void()> onRules;
    refundTabdelegate *delegate = nullptr;
    int num = 0;

    QList<changeHeaderBtn *> heads() const { return m_heads; }

    // The segment's texts and logo, k its 1-based position in the order.
    void fillSegment(const pathModel &segment, int k);
    void refundViewAct(changeHeaderBtn *head);

private:
    QList<changeHeaderBtn *> m_heads;
};
