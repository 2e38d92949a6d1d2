#pragma once

#include "AP_IsShowIsWriteModel.h"
#include "TravellerReaders.h"
#include "ui/LoadingScope.h"
#include "userTypeModel.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>

#include <optional>

class AP_UserHeaderView;
class CertificatesView;
namespace net {
class Reply;
}
namespace platform {
class Cover;
class ViewController;
}

// Completes one traveller of a flight or train order: the document used,
// cost centre, project number, mobile and the company's own fields. "确定  "
// hands a new traveller dictionary back to the opener.
class AP_UserControllerViewController : public NoNavViewController,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_UserControllerViewController(QObject *parent = nullptr);

    QJsonObject userDict;
    QString isType;
    // The company's flags; none counts every flag as off.
    std::optional<AP_IsShowIsWriteModel> showWriteArray;
    std::optional<QString> showMoreDataStr;
    QString titleName;
    QList<QJsonObject> userDataArray;

    // "img", "title", "subTitle", "number" and, once chosen here, "ORG_ID".
    QList<QJsonObject> mainDataArray;
    QList<userTypeModel> typeArr;
    QPointer<platform::TableView> mainTableView;
    QPointer<AP_UserHeaderView> header;
    QPointer<CertificatesView> popView;
    QPointer<platform::Cover> ChooseBackTableView;

    // The row of that kind, or -1 when it is not listed.
    int rowOfKind(int kind) const;
    std::optional<QString> valueOfKind(int kind) const;
    void setValueOfKind(int kind, const QString &value);
    bool isSelectable() const { return m_selectable; }

    void httpUserName();
    void httpUserNameID(std::shared_ptr<ui::LoadingScope> loading);
    void save();
    void popViewController();
    void showDocuments();
    void chooseCostCentre();
    void hideKeyBoard();
    QJsonObject resultDictionary() const;

    int numberOfRowsInSection(platform::TableView *, int) override { return int(mainDataArray.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

signals:
    // "确定" with a valid traveller: the rows as edited and the traveller made of them.
    void block_User(const QList<QJsonObject> &rows, const QJsonObject &result);

protected:
    void viewDidLoad() override;

    QString dictText(const QString &key) const;
    // A key passed back as it came, of whatever type the opener keeps it in; "" when absent.
    QJsonValue dictValue(const QString &key) const;
    // The rows this editor lists, in order.
    virtual QList<QJsonObject> buildRows() const;
    virtual QString pageTitle() const { return titleName; }
    virtual QString placeholderOfKind(int kind, bool emptyValue) const;
    virtual travellers::CostCentreRule costCentreRule() const { return travellers::CostCentreRule::AnyAnswer; }
    virtual bool costCentreFromReply() const;
    virtual QJsonObject adjustResult(QJsonObject result) const { return result; }
    static QJsonObject row(int kind, const QString &title, const QString &img, const QString &value);

private:
    void documentReply(const net::Reply &reply, std::shared_ptr<ui::LoadingScope> loading);
    void costCentreReply(const net::Reply &reply);
    bool isEntryKind(int kind) const;

    bool m_selectable = false;
};
