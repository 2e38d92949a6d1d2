#pragma once

#include "CardMileageCellModel.h"

#include "ui/RecordFormViewController.h"

#include <QStringList>

// What the add and edit forms of a mileage card share: the airline and the
// card number, and the record they make.
class MileageFormViewController : public RecordFormViewController<CardMileageCellModel>
{
    Q_OBJECT
public:
    static const QString AirlinePrompt; // "请选择航空公司"

    // The 31 airlines, in the chooser's order.
    static const QStringList &airlines();
    // The texts of the two rows for a card.
    static QStringList textsOf(const CardMileageCellModel &record);

    CardMileageCellModel formRecord() const override;

protected:
    struct Variant
    {
        QString title;
        int numberTag;
        QString emptyMessage;
        qreal radius;
        QColor stroke;
        bool loadsOnEveryShowing;
    };
    MileageFormViewController(Variant variant, QObject *parent);

    QString invalidInput() const override;

private:
    Variant m_variant;
};
