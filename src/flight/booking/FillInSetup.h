#pragma once

#include "FillInSections.h"

#include "booking/OrderForm.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace net {
class Reply;
}

// The fill-in page's set-up: the chain of requests that reads the signed-in
// user, the order set-up of the search code, the cabin-limit verdict and, on a
// business trip, the departments, approvers and the user's traveller record,
// and the state they leave. Widget-free; the page shows what it reports.
class FillInSetup : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Ready,
        Failed,          // the empty-page image, no message
        FailedWithAlert, // also the bar hidden and "数据异常，请稍后重试"
    };
    using Done = std::function<void(Outcome)>;

    explicit FillInSetup(QObject *parent = nullptr);

    // Reads the session and preferences, then runs the chain once. With no
    // signed-in user nothing is sent and done is never called.
    void start(Done done);

    // The approvers of the set-up department are loaded by the page's approver
    // levels: the chain hands over the department ("" when there is none) and
    // goes on when the page calls approversLoaded(); a failed load stops it.
    // Without a loader the chain goes straight on to the travellers.
    std::function<void(const QString &department)> loadApprovers;
    void approversLoaded(bool failed);

    // After a change of travellers: the cabin-limit verdict for the first
    // traveller (0 when refused); done gets whether the reason section was added.
    void userRight_User_Seat(std::function<void(bool sectionAdded)> done);
    // After a change of travellers: the first traveller's department. done gets
    // the department to load approvers for ({"ORG_ID", "ORG_CHECKUSER"}, both
    // empty when the look-up failed, and answered false); the department
    // row's id follows it.
    void approvalUser_ID(const QString &userId, std::function<void(const QVariantMap &department, bool answered)> done);

    // The order form the chain fills: its sections are made once the
    // order set-up and the cabin-limit verdict are in.
    booking::OrderForm *form() const { return m_form; }
    QList<QVariantMap> travellers() const { return m_form->travellers(); }
    bool privateTrip() const { return trapStr == 1; }
    QString totalText() const { return flightbooking::totalText(travellers(), totalPrice); }
    // The back button's image once the legs are known.
    QString backImage() const;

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

private:
    void httpAdd_Ticket_Sail();
    void httpNetWorkingAdd_Ticket_Sail();
    void requestRightUserSeat();
    void httpNetWorking_Get_Org_Data();
    void HTTPhierarchy(const QString &orgId);
    void httpUserNameID();
    void makeupDataSource();
    void finish(Outcome outcome);

    booking::OrderForm *m_form;
    Done m_done;
    bool m_awaitingApprovers = false;
};
