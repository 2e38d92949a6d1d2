#pragma once

#include "AP_User_NameModel.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>

namespace net {
class Reply;
}
namespace platform {
class ImageView;
class SearchBar;
}
namespace ui {
class Button;
}

// The employee look-up: the company's employees, narrowed by a search text;
// the user marks any number of them and "确定" hands them back.
class LookUpViewController : public NoNavViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit LookUpViewController(QObject *parent = nullptr);

    QString headerTitle;
    // The travellers already chosen, each known by "IP_UID", else "USER_UID".
    QJsonArray pushUserArray;

    QList<AP_User_NameModel> mainDataArray;
    QStringList isOpenArray;
    QString userNameString;
    QPointer<platform::SearchBar> search;
    QPointer<ui::Button> btn;
    QPointer<platform::TableView> mainTableView;
    QPointer<platform::ImageView> backImage;

    // One employee as the look-up hands it back.
    static QJsonObject resultFor(const AP_User_NameModel &employee);

    // The employees chosen now, in the order any list first brought them.
    QJsonArray chosenEmployees() const;
    bool isNoInformation() const { return m_noInformation; }

    void searchFor(const QString &text);
    void buttonClick();
    void saveReturn();
    // The list of a reply, marked by the chosen set; what the benchmark measures.
    void showEmployees(const QList<AP_User_NameModel> &employees);
    void toggle(int index);

    int numberOfSections(platform::TableView *) override { return int(mainDataArray.size()); }
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return 60; }
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 0; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 5; }
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

signals:
    // "确定", with the marked employees in the list's order (possibly none).
    void lookUpBlock(const QJsonArray &employees);

protected:
    void viewDidLoad() override;

private:
    void load(const QString &text, bool first);
    void loaded(const net::Reply &reply, bool first);
    void enterNoInformation();

    // What the page knows of each employee, by "USER_UID".
    struct Mark
    {
        bool known = false; // kept in m_known
        bool chosen = false;
    };
    QHash<QString, Mark> m_marks;
    QList<AP_User_NameModel> m_known;
    int m_generation = 0;
    bool m_noInformation = false;
};
