#pragma once

#include "TravellerRows.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QPointer>

class AP_UserHeaderView;
class paymentView;
namespace platform {
class Cover;
}

// One traveller in nine rows. Opened with "编辑乘机人信息" it edits the
// dictionary it was given and hands it back on "确定"; with any other title it
// only shows it, the document number masked. AddUserViewController is the
// same screen starting empty.
class EditUserInformation : public NoNavViewController,
                            public platform::TableViewDataSource,
                            public platform::TableViewDelegate
{
    Q_OBJECT
public:
    enum class Mode { Add, Edit, View };

    explicit EditUserInformation(QObject *parent = nullptr);
    ~EditUserInformation() override;

    static const QString kEditTitle;

    // Written on "确定" only, so leaving by the back button keeps it as it was.
    QJsonObject userDict;
    QString navTitle;

    Mode mode() const;
    const intl::TravellerRows &rows() const { return m_rows; }

    QPointer<platform::TableView> mainTableView;
    QPointer<AP_UserHeaderView> header;
    QPointer<paymentView> popView;
    QPointer<platform::Cover> ChooseBackTableView;
    QPointer<platform::Cover> beiShanView;
    // The day the wheel shows, "yyyy-MM-dd".
    QString pinStr;
    int indexpathDateView = -1;

    void saveUser();
    // The choice list of row 1 or 6.
    void openChoice(int row);
    // The date wheel of row 3 or 7, starting at the row's day.
    void dateView(int row);
    void shiJianQueRenBtn();
    void quXiaoBtn();

    int numberOfRowsInSection(platform::TableView *, int) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

signals:
    // "确定" on an edit, with the edited dictionary.
    void editUserBlock(const QJsonObject &traveller);

protected:
    explicit EditUserInformation(Mode mode, QObject *parent);
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // What "确定" does with the filled rows.
    virtual void deliver();

    intl::TravellerRows m_rows;

private:
    void layout();
    void takeTypedValues();
    void closeChoice();
    platform::TableViewCell *textCell(platform::TableView *table, int row);
    platform::TableViewCell *choiceCell(platform::TableView *table, int row);
    platform::TableViewCell *viewCell(platform::TableView *table, int row);

    bool m_adding = false;
};
