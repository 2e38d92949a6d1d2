#pragma once

#include "ChoiceListView.h"

#include <functional>

// A payment choice between monthly settlement and online payment; a tapped
// row hands its text to blockPay. The fill-in page keeps one but opens the
// payment-type list instead.
class AP_PayView : public ChoiceListView
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 60;

    explicit AP_PayView(QWidget *parent = nullptr);

    QString seleStr;

    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return RowHeight; }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    void blockPay(const QString &payment);

protected:
    bool isChosen(int row) const override { return arrayData.value(row) == seleStr; }
};
