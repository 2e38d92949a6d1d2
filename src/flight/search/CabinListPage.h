#pragma once

#include "AP_SearchControllerModel.h"
#include "CabinChoice.h"
#include "FlightReaders.h"

#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QList>
#include <QUrl>

class AP_ShippingSpaceHeaderView;
class AP_ShippingSpaceNewCell;
namespace net {
class Reply;
}
namespace platform {
class ImageView;
class TableView;
}

// What the two cabin lists share: the chosen flight's cabins under its
// summary, each bookable; the lists differ in their leg, their reply rules
// and what follows a booking.
class CabinListPage : public NoNavViewController,
                      public platform::TableViewDataSource,
                      public platform::TableViewDelegate
{
    Q_OBJECT

public:
    explicit CabinListPage(QObject *parent = nullptr);

    AP_SearchControllerModel model;
    QUrl imgUrl;
    const QList<AP_SearchControllerModel> &dataArray() const { return m_dataArray; }
    QJsonObject requestParameters() const { return m_params; }

    // Books the chosen cabin.
    virtual void pushViewTableController(const CabinChoice &choice) = 0;

    AP_ShippingSpaceHeaderView *headerView = nullptr;
    platform::TableView *footertabview = nullptr;
    platform::ImageView *backImage = nullptr;

    int numberOfSections(platform::TableView *) override { return int(m_dataArray.size()); }
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override;
    qreal heightForFooterInSection(platform::TableView *, int) override;

    // "yyyy-MM-dd" → "MM月dd日"; the summary of the outbound choice handed to
    // the return list.
    static QVariantMap outboundSummary(const CabinChoice &choice);

protected:
    void viewDidLoad() override;

    virtual QString leg() const = 0;
    virtual QString backImageName() const = 0;
    // The leg this page books: its replies are read by that leg's rule.
    virtual flight::Leg bookedLeg() const = 0;
    virtual void prepareCell(AP_ShippingSpaceNewCell *) {}

    void httpNetWorking();
    void examination(const QString &text);
    // Opens the fill-in page through the app's routes, whose first load
    // holds the overlay on from there.
    void openFillIn(const QString &type);
    // The "确定" of an alert that sends the user back to the search form.
    void backToSearch();
    virtual void back();

    QJsonObject m_params;

private:
    void fillHeader(const AP_SearchControllerModel &cabin);
    void showCabins(bool show);
    void layout(int W, int H);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QList<AP_SearchControllerModel> m_dataArray;
};
