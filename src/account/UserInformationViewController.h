#pragma once

#include "net/Reply.h"
#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

// "修改个人信息": the signed-in user's own record as the service keeps it,
// and the way to its editors. It fetches the record each time it shows and
// forgets it each time it leaves, so a return from an editor shows the change.
class UserInformationViewController : public NoNavViewController,
                                      public platform::TableViewDataSource,
                                      public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit UserInformationViewController(QObject *parent = nullptr);

    // Set by the side menu, which presents the page in a navigation controller
    // of its own: the left item then closes that whole stack.
    QString leftViewPersent;

    QPointer<platform::TableView> tableView;
    // The values in row order: name and sex; document, mobile, e-mail and
    // mileage card; company, department and number. Empty until the reply.
    QStringList tabOneArr;
    QStringList tabTwoArr;
    QStringList tabThreeArr;
    // The sex last picked on this page.
    QString gender;

    // The head picture's image name; none until the record is shown.
    QString headPicture() const;

    void readInformationData();
    void keepGender();
    void returnController();

    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override;
    qreal heightForFooterInSection(platform::TableView *, int) override;
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    struct Layout
    {
        QRect table;
        qreal footerHeight = 0;
    };
    static Layout layout(int W, int H);

    void fill(const net::Reply &reply);
    QString valueAt(const platform::IndexPath &indexPath) const;
    void chooseGender();
    void genderSaved(const net::Reply &reply, const QString &before);

    Layout m_frames;
};
