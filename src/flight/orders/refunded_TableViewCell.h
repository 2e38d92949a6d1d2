#pragma once

#include "refundedModel.h"

#include "platform/TableViewCell.h"

#include <QList>
#include <QStringList>

class QLabel;

// A completed refund: title, the badge "已退票" and seven lines of caption and
// amount. Each amount stands on the line of its own caption; the fuel and
// total lines have no amount in the reply and stay empty.
class refunded_TableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    refunded_TableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    static QStringList captions();
    // The amounts of a refund, one per caption.
    static QStringList valueTexts(const refundedModel &record);
    void fill(const refundedModel &record);

    QLabel *lab_Status = nullptr;
    QLabel *Lab_S_OR_T = nullptr;      // "收款/退款"
    QLabel *Lab_SERVICE_FEE = nullptr; // "退票费"
    QLabel *Lab_R_FEE = nullptr;       // "实退票款"
    QLabel *Lab_R_BX_FEE = nullptr;    // "实退保险"
    QLabel *Lab_JJ_FEE = nullptr;      // "实退机建"
    QLabel *Lab_Fuel = nullptr;        // "实退燃油"
    QLabel *Lab_Amount = nullptr;      // "实退金额"
    QList<QLabel *> values() const;
};
