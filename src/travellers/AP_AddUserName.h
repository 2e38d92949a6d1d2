#pragma once

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>

class paymentView;
namespace platform {
class Cover;
class TextField;
}

// "新增临客": a temporary traveller with one identity document, in one request.
class AP_AddUserName : public NoNavViewController,
                       public platform::TableViewDataSource,
                       public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_AddUserName(QObject *parent = nullptr);

    QPointer<platform::TableView> mainTableView;
    // "title", "img", "placeholder", "detailText" of the eight rows.
    QList<QJsonObject> mainArr;
    QJsonObject mainParams;
    QPointer<paymentView> popView;
    QPointer<platform::Cover> ChooseBackTableView;

    // The row's current value.
    QString detailText(int row) const;
    // Whether a change of the row's field is taken.
    static bool kAlphaNumString(int row, const QString &current, const QString &replacement);

    void initMainParams();
    void saveUser();
    void openTypes();
    void chooseType(const QString &type);
    void date();
    // The date wheel's buttons: "确定" keeps the chosen date, "取消" only closes.
    void hidequeRenBtn();
    void quXiaoBtn();
    QString chosenDate;
    QPointer<platform::Cover> dateCover;

    int numberOfRowsInSection(platform::TableView *, int) override { return int(mainArr.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

signals:
    // Saved: told once, before the form closes.
    void addblock();

protected:
    void viewDidLoad() override;

private:
    void setDetailText(int row, const QString &text);
    void httpsaveUserRequest();

    bool m_saving = false;
};
