#pragma once

#include "FillInSections.h"

#include "ui/NoNavViewController.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>

class QLabel;
class QPushButton;
class QWidget;
namespace net {
class Reply;
}
namespace platform {
class ImageView;
class TableView;
} // namespace platform

// The flight fill-in page. It reads the booking's registered legs from the
// service itself; the cabin lists hand it only the trip type.
class AP_FillInTheOrderTableViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit AP_FillInTheOrderTableViewController(QObject *parent = nullptr);

    // "1" one-way, "2" return trip; kept as handed over, read nowhere else.
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }

    // The rows of the traveller section (the first one is the signed-in user
    // until the travellers change).
    QList<QVariantMap> travellers() const;
    QVariantMap *travellerRow(int row);
    const FillInSection *sectionOfType(const QString &type) const;

    QString Right_ID;
    QString userNumber;
    int trapStr = 0;
    QString userName;
    QString userNameID;
    QVariantMap userDict;
    QList<AP_Get_OrderModel> mainDataArray;
    QList<AP_Obj_H_SeatListModel> header;
    double totalPrice = 0;
    QList<AP_PayModel> payArray;
    std::optional<AP_IsShowIsWriteModel> showWriteArray;
    int Is_Show_BX = 0;
    QString ORG_ID;
    int Right_User_Seat = 0;
    QList<FillInSection> totalArr;

    platform::TableView *mainTableView = nullptr;
    QWidget *footerView = nullptr;
    QLabel *totalAmount = nullptr;
    QPushButton *nextButton = nullptr;
    platform::ImageView *backImage = nullptr;

    bool privateTrip() const { return trapStr == 1; }
    // The bottom bar's total for the travellers now on the page.
    void updateTotal();

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layout(int Wi, int Hi);
    void setNavControllerTitleLeftTitlr();
    void setLeftImage(const QString &image);
    void popoTopController();

    // The set-up chain, one step each.
    void httpAdd_Ticket_Sail();
    void httpNetWorkingAdd_Ticket_Sail();
    void requestRightUserSeat();
    void httpNetWorking_Get_Org_Data(const QString &userId);
    void HTTPhierarchy(const QString &orgId);
    void httpUserNameID();
    void makeupDataSource();

    void showReady();
    // A failed step: the empty-page image instead of the list.
    void showFailed(bool withAlert);
    void setAlertController(const QString &text);

    QString m_type;
};
