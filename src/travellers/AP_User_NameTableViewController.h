#pragma once

#include "AP_User_NameModel.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>

#include <functional>

namespace net {
class Reply;
}
namespace platform {
class ImageView;
class SearchBar;
class SegmentedControl;
}
namespace ui {
class Button;
}

// The traveller picker of the fill-in pages: the user's frequent passengers
// and, where the company allows it, its employees; "确定" hands back the
// chosen travellers as traveller dictionaries.
class AP_User_NameTableViewController : public NoNavViewController,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_User_NameTableViewController(QObject *parent = nullptr);

    QString titleName;
    // The travellers the opener has; read for "otherName" and "userID".
    QJsonArray mainUserArray;

    int listMode = 1;
    int isHide = 0;
    QList<AP_User_NameModel> arrayData;
    QList<AP_User_NameModel> mainDataArray;
    // {"userID", "otherName"} in the order chosen.
    QList<QJsonObject> array;
    QString userNameString;

    QPointer<platform::TableView> tableView;
    QPointer<platform::ImageView> backImage;
    QPointer<ui::Button> addButton;
    QPointer<platform::SearchBar> searchBar;

    bool isChosen(const QString &userId) const;
    // Button texts of the strip, in order; empty without a strip.
    QStringList stripTitles() const;

    void httpAddUserName();
    void setHeader();
    void httpUserName();
    void HTTPUserData(const QString &text);
    void segmentClick(int index);
    void buttonClick();
    void makeHeader();
    void btnClick(int tag);
    void choose(const AP_User_NameModel &record);
    QJsonArray returnedTravellers() const;
    void saveReturn();
    void leftPop();
    void addUserName();

    int numberOfRowsInSection(platform::TableView *, int) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return isHide == 1 ? 44 : 1; }
    QWidget *viewForHeaderInSection(platform::TableView *, int) override;
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

signals:
    // "确定": the travellers chosen.
    void block(const QJsonArray &travellers);

protected:
    void viewDidLoad() override;

private:
    void rememberRecords(const QList<AP_User_NameModel> &records);
    void showNoInformation();
    QWidget *searchRow();

    // Every traveller any list brought, by identifier: "确定" finds each chosen one here.
    QHash<QString, AP_User_NameModel> m_known;
    int m_searchGeneration = 0;
    // The header of choices, kept across reloads: every list answer reloads the table.
    QPointer<QWidget> m_choiceHeader;
    QPointer<platform::SegmentedControl> m_choiceControl;
};
