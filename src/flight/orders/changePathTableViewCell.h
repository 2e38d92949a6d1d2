#pragma once

#include "passengersModel.h"
#include "pathModel.h"

#include "platform/TableViewCell.h"

#include <QList>

#include <functional>

class QLabel;
class QPushButton;
class changeHeaderBtn;
class changePathTableViewCell;
namespace platform {
class ImageView;
}
namespace ui {
class Button;
}

// Hears the rebooking segment row: a head whose mark the row has just
// flipped (the head takes taps again once the delegate enables it), and the
// new-date row.
class changeTabdelegate
{
public:
    virtual ~changeTabdelegate() = default;
    virtual void changeTabeleViewClick(changePathTableViewCell *cell, changeHeaderBtn *seledButton) = 0;
    virtual void changeTabVClick(changePathTableViewCell *cell, QPushButton *seleBtn) = 0;
};

// One segment of the rebooking application: band, route, one head per
// passenger and the new-date row. The row is built anew whenever it comes
// into view; what was chosen is handed back to it by the page.
class changePathTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    changePathTableViewCell(Style style, const QString &reuseIdentifier, const QList<passengersModel> &proesonArr,
                            QWidget *parent = nullptr);

    // "航班改期到" while no date is chosen.
    static QString noDateTitle();
    // The row's height for that many passengers: 96 points per row of four
    // heads, at least one row.
    static int rowHeight(int passengers);

    QWidget *ChangeheaderView = nullptr;
    qint64 indexSeasion = 0;
    QLabel *ChangedetailPLabel = nullptr;
    QLabel *ChangedetailYearDate = nullptr;
    platform::ImageView *ChangeplanNameImage = nullptr;
    QLabel *ChangeplanNameLabel = nullptr;
    QLabel *ChangegoCityLabel = nullptr;
    QLabel *ChangearriveCityLabel = nullptr;
    QLabel *ChangegoCityDate = nullptr;
    QLabel *ChangearriveCityDate = nullptr;
    QLabel *ChangegoAirport = nullptr;
    QLabel *ChangetoAirport = nullptr;
    QLabel *ChangeintervalLabel = nullptr;
    ui::Button *changeDateBtn = nullptr;
    pathModel selePathModel;
    QWidget *wireView = nullptr;
    QLabel *hintLabel = nullptr;
    QPushButton *rulesButton = nullptr; // "退改签事项▼"
    QPushButton *cleanBtn = nullptr;    // shown while a date is chosen
    changeTabdelegate *delegate = nullptr;
    std::function<void()> onRules;
    std::function<void()> onClean;
    int num = 0;

    QList<changeHeaderBtn *> heads() const { return m_heads; }

    // The segment's texts and logo, k its 1-based position in the order.
    void fillSegment(const pathModel &segment, int k);
    // Shows a chosen day as the new-date row's title, with its clear mark.
    void showChosenDate(const QString &dayText);
    // Back to "航班改期到", without a clear mark.
    void clearChosenDate();

    void changeViewAct(changeHeaderBtn *button);
    void dateBtnAct();

private:
    QList<changeHeaderBtn *> m_heads;
};
