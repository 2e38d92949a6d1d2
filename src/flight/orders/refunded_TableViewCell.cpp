/*
 * Shows a completed refund as a title, a badge and a column of captions with their values. Three
 * lists run in parallel by index: captions for the left column, valueTexts for the record's
 * strings and values for the labels that take them. The constructor creates the labels, and fill
 * then writes a record into them, so a change to one list has to be made in the others too.
 */
#include "refunded_TableViewCell.h"

#include "orders/OrderCellKit.h"
#include "platform/Screen.h"
#include "ui/LineView.h"

#include <QLabel>

namespace {

constexpr qreal FontPoints = 0.0373 * 375;

} // namespace

QStringList refunded_TableViewCell::captions()
{
    return {QStringLiteral("收款/退款"), QStringLiteral("退票费"),   QStringLiteral("实退票款"),
            QStringLiteral("实退保险"),  QStringLiteral("实退机建"), QStringLiteral("实退燃油"),
            QStringLiteral("实退金额")};
}

QStringList refunded_TableViewCell::valueTexts(const refundedModel &record)
{
    // The two empty strings hold the places of the last two captions, so the list stays as long as
    // captions().
    return {record.RP_S_OR_T, record.RP_SERVICE_FEE, record.RP_R_FEE, record.RP_R_BX_FEE, record.RP_JJ_FEE, QString(),
            QString()};
}

refunded_TableViewCell::refunded_TableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    using namespace orders;
    const int W = platform::Screen::width();
    QWidget *c = contentView();
    label(c, QRect(15, 10, qRound(0.1733 * W), 18), QStringLiteral("退票申请"), QStringLiteral("#333333"), FontPoints);
    const int badgeWidth = qRound(0.24 * W);
    lab_Status = label(c, QRect(W - 15 - badgeWidth, 6, badgeWidth, 26), QStringLiteral("已退票"),
                       QStringLiteral("#ffffff"), FontPoints, Qt::AlignCenter);
    lab_Status->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0); color: white; border-radius: 10px;"));
    QWidget *line = ui::lineView(QRect(15, 38, W - 30, 1), c);
    // The first line of the list stands at 38 + 1 + 8 = 47 and the others follow 28 apart, so the
    // seventh (i = 6) is at 215.
    const int top = line->y() + 1 + 8;

    const QStringList names = captions();
    const int valueWidth = qRound(0.4933 * W);
    // Holds the addresses of the members, so the loop can assign them. It must have an entry for
    // each caption, in the same order, because the loop runs to names.size().
    QLabel **labels[] = {&Lab_S_OR_T, &Lab_SERVICE_FEE, &Lab_R_FEE, &Lab_R_BX_FEE, &Lab_JJ_FEE, &Lab_Fuel, &Lab_Amount};
    for (int i = 0; i < names.size(); ++i) {
        label(c, QRect(15, top + 28 * i, qRound(0.1733 * W), 18), names.at(i), QStringLiteral("#6D6D6D"), FontPoints);
        *labels[i] = label(c, QRect(W - 15 - valueWidth, top + 28 * i, valueWidth, 18), {}, QStringLiteral("#333333"),
                           FontPoints, Qt::AlignRight | Qt::AlignVCenter);
    }
}

QList<QLabel *> refunded_TableViewCell::values() const
{
    return {Lab_S_OR_T, Lab_SERVICE_FEE, Lab_R_FEE, Lab_R_BX_FEE, Lab_JJ_FEE, Lab_Fuel, Lab_Amount};
}

void refunded_TableViewCell::fill(const refundedModel &record)
{
    // Every label is written, empty texts included, so a reused row keeps nothing of its former
    // record; value(i) gives an empty string past the end of the list.
    const QStringList texts = valueTexts(record);
    const QList<QLabel *> labels = values();
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(texts.value(i));
}
