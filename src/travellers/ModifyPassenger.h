#pragma once

#include "passengerModel.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>

#include <memory>

class AP_UserHeaderView;
class Certificates_Temp;
namespace platform {
class Cover;
}

// "常旅客信息": one frequent passenger, read-only, with a pop-up of all documents.
class ModifyPassenger : public NoNavViewController,
                        public platform::TableViewDataSource,
                        public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit ModifyPassenger(QObject *parent = nullptr);

    std::shared_ptr<passengerModel> model;
    // Builds the whole page at once.
    void setModel(std::shared_ptr<passengerModel> passenger);

    // "img", "title", "subTitle", "number" of the five rows.
    QList<QJsonObject> mainDataArray;
    QPointer<platform::TableView> mainTableView;
    QPointer<AP_UserHeaderView> header;
    QPointer<platform::Cover> view1;
    QPointer<Certificates_Temp> popView;

    static QString mileageText(const QString &sysUserMileage);
    // The pop-up's entries: "type/number", the type alone, or "/number".
    static QStringList documentEntries(const QString &sysUserNo);

    void showDocuments();
    void hideKeyBoard();

    int numberOfRowsInSection(platform::TableView *, int) override { return int(mainDataArray.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

protected:
    QWidget *loadView() override;
    void viewDidLoad() override;
};
