#pragma once

#include "TravellerRows.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QPointer>

// 申请人信息: the applicant's seven contact values, editable from the form
// (saved back through the callback) or read-only from a stored application.
class CurrentUserInformation : public NoNavViewController,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit CurrentUserInformation(QObject *parent = nullptr);

    // Read, never changed: the save hands back a new dictionary.
    QJsonObject currentUserDic;
    // Any text makes the page read-only.
    QString navTitle;

    QPointer<platform::TableView> mainTableView;
    const intl::ContactRows &rows() const { return m_rows; }
    bool isReadOnly() const { return !navTitle.isEmpty(); }

    void makeupDataSource();
    void saveCurrentUser();

    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 0; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 0; }

signals:
    // The save, with the new applicant dictionary.
    void userInformationBlock(const QJsonObject &applicant);

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeTypedValues();

    intl::ContactRows m_rows;
};
