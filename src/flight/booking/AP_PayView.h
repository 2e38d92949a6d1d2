#pragma once

#include "platform/TableView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// A payment choice between monthly settlement and online payment; a tapped
// row hands its text to blockPay. The fill-in page keeps one but opens the
// payment-type list instead.
class AP_PayView : public QWidget, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 60;

    explicit AP_PayView(QWidget *parent = nullptr);
    ~AP_PayView() override;

    QStringList arrayData{QStringLiteral("月结"), QStringLiteral("网上支付")};
    QString seleStr;
    std::function<void(const QString &payment)> blockPay;

    platform::TableView *tableView() const { return m_tableView; }

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return RowHeight; }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<platform::TableView> m_tableView;
};
