/*
 * Declares a row that keeps its own copy of an order and exposes its widgets, so the page can
 * adjust them after construction.
 */
#pragma once

#include "OrdModel.h"

#include "platform/TableViewCell.h"

#include <QPointer>

class QLabel;
namespace platform {
class ImageView;
}

// The submitted page's one row: the hotel, the stay and the total.
class OrderCompletionCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    // The default is the same text the submitted page asks the table for.
    explicit OrderCompletionCell(const QString &reuseIdentifier = QStringLiteral("OrderCompletionCellIdentifier"),
                                 QWidget *parent = nullptr);

    // The content view owns these widgets; a QPointer turns null if its widget is destroyed first.
    QPointer<QLabel> hotelName;
    QPointer<QLabel> hotelAddress;
    QPointer<QLabel> check;
    QPointer<QLabel> in_Date;
    QPointer<QLabel> departure;
    QPointer<QLabel> out_Date;
    QPointer<QLabel> numberDayRoom;
    QPointer<QLabel> play;
    QPointer<QLabel> playPrice;
    QPointer<platform::ImageView> img; // shown on screens 320 points wide only
    QPointer<QWidget> footerView;

    const OrdModel &model() const { return m_model; }
    void setModel(const OrdModel &model);

protected:
    void layoutSubviews() override;

private:
    OrdModel m_model;
};
