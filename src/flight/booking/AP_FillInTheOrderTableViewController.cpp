#include "AP_FillInTheOrderTableViewController.h"

#include "BookingRequests.h"

#include "net/DataBase.h"
#include "net/Reply.h"
#include "pickers/AP_Sys_OrgModel.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "travellers/AP_User_NameModel.h"
#include "ui/LoadAnimation.h"

#include <QEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

namespace {

// "FAG" 1 and a "RET" with content; some steps also ask for an empty "Error".
bool accepted(const net::Reply &reply, bool errorMustBeEmpty = true)
{
    if (!reply.isAnswered() || reply.fag().toInt() != 1)
        return false;
    const QJsonValue ret = reply.ret();
    const bool empty = ret.isNull() || ret.isUndefined() || (ret.isString() && ret.toString().isEmpty())
                       || (ret.isObject() && ret.toObject().isEmpty()) || (ret.isArray() && ret.toArray().isEmpty());
    if (empty)
        return false;
    return !errorMustBeEmpty || reply.error().isEmpty();
}

QJsonValue retValue(const net::Reply &reply, const QString &key)
{
    return reply.ret().toObject().value(key);
}

bool isEmpty(const QJsonValue &value)
{
    return value.isNull() || value.isUndefined() || (value.isArray() && value.toArray().isEmpty())
           || (value.isObject() && value.toObject().isEmpty()) || (value.isString() && value.toString().isEmpty());
}

QString searchCode()
{
    return platform::Preferences::standard().stringForKey(QStringLiteral("CODE"));
}

} // namespace

AP_FillInTheOrderTableViewController::AP_FillInTheOrderTableViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

QList<QVariantMap> AP_FillInTheOrderTableViewController::travellers() const
{
    const FillInSection *section = sectionOfType(QStringLiteral("1"));
    return section ? section->model : QList<QVariantMap>();
}

QVariantMap *AP_FillInTheOrderTableViewController::travellerRow(int row)
{
    for (FillInSection &section : totalArr)
        if (section.type == QLatin1String("1"))
            return row >= 0 && row < section.model.size() ? &section.model[row] : nullptr;
    return nullptr;
}

const FillInSection *AP_FillInTheOrderTableViewController::sectionOfType(const QString &type) const
{
    for (const FillInSection &section : totalArr)
        if (section.type == type)
            return &section;
    return nullptr;
}

void AP_FillInTheOrderTableViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("4/6 填写订单"));
    Right_ID = DataBase().senderWithOpenRight_ID().value_or(QString());
    if (Right_ID.isEmpty()) {
        // Nothing to book for without a signed-in user; the cabin list's overlay still goes.
        LoadAnimation::hideLoadAnimation();
        return;
    }
    userNumber = DataBase().senderWithOpenUserNumber().value_or(QString());
    trapStr = int(platform::Preferences::standard().integerForKey(QStringLiteral("publiLabel")));

    QWidget *root = view();
    root->setStyleSheet(QStringLiteral("background-color: #ebebeb;"));
    mainTableView = new platform::TableView(platform::TableView::Style::Grouped, root);
    mainTableView->setObjectName(QStringLiteral("mainTableView"));
    mainTableView->setSeparatorInset(QMargins(20, 0, 20, 0));
    mainTableView->setBackgroundColor(QColor(QStringLiteral("#ebebeb")));
    setNavControllerTitleLeftTitlr();
    backImage = new platform::ImageView(root);
    backImage->setObjectName(QStringLiteral("backImage"));
    backImage->setImageNamed(QStringLiteral("noinformation"));
    backImage->hide();
    root->installEventFilter(this);
    layout(platform::Screen::width(), platform::Screen::height());
    httpAdd_Ticket_Sail();
}

bool AP_FillInTheOrderTableViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout(platform::Screen::width(), platform::Screen::height());
    return NoNavViewController::eventFilter(watched, event);
}

void AP_FillInTheOrderTableViewController::layout(int Wi, int Hi)
{
    if (!mainTableView)
        return;
    const double W = Wi;
    mainTableView->setGeometry(0, 0, Wi, Hi - 49 - 64);
    footerView->setGeometry(0, Hi - 48 - 64, Wi, 48);
    totalAmount->setGeometry(0, 0, int(0.6 * W), 48);
    nextButton->setGeometry(int(0.6 * W), 0, Wi - int(0.6 * W), 48);
    QFont font = totalAmount->font();
    font.setPixelSize(qMax(1, int(W * 20 / 375)));
    totalAmount->setFont(font);
    nextButton->setFont(font);
    backImage->setGeometry((Wi - 200) / 2, (view()->height() - 200) / 2 - 64, 200, 200);
}

void AP_FillInTheOrderTableViewController::setNavControllerTitleLeftTitlr()
{
    setLeftImage(QStringLiteral("ico_fanhui"));
    footerView = new QWidget(view());
    footerView->setObjectName(QStringLiteral("footerView"));
    footerView->setStyleSheet(QStringLiteral("#footerView { background-color: #f9f9f9; }"));
    totalAmount = new QLabel(footerView);
    totalAmount->setObjectName(QStringLiteral("totalAmount"));
    totalAmount->setAlignment(Qt::AlignCenter);
    totalAmount->setStyleSheet(QStringLiteral("color: #ff9500; background: transparent;"));
    nextButton = new QPushButton(QStringLiteral("下一步"), footerView);
    nextButton->setObjectName(QStringLiteral("nextButton"));
    nextButton->setStyleSheet(QStringLiteral("color: #FFFFFF; background-color: #079ceb; border: none;"));
}

void AP_FillInTheOrderTableViewController::setLeftImage(const QString &image)
{
    navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withImage(image, [this] { popoTopController(); }));
}

void AP_FillInTheOrderTableViewController::popoTopController()
{
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}

void AP_FillInTheOrderTableViewController::setAlertController(const QString &text)
{
    platform::Alert::show(text, QString(), {QStringLiteral("确定")});
}

void AP_FillInTheOrderTableViewController::showFailed(bool withAlert)
{
    LoadAnimation::hideLoadAnimation();
    if (withAlert)
        footerView->hide();
    backImage->show();
    mainTableView->hide();
    if (withAlert)
        setAlertController(QStringLiteral("数据异常，请稍后重试"));
}

void AP_FillInTheOrderTableViewController::showReady()
{
    LoadAnimation::hideLoadAnimation();
    backImage->hide();
    mainTableView->show();
    mainTableView->reloadData();
}

void AP_FillInTheOrderTableViewController::httpAdd_Ticket_Sail()
{
    LoadAnimation::showLoadAnimation();
    booking::getUser(this, [this](const net::Reply &reply) {
        if (!accepted(reply)) {
            showFailed(false);
            return;
        }
        const QJsonObject user = retValue(reply, QStringLiteral("Sys_User_NO")).toArray().at(0).toObject();
        userNameID = LoadAnimation::string_add(user.value(QStringLiteral("USER_ID")));
        userName = LoadAnimation::string_add(user.value(QStringLiteral("USERNO_NAME")));
        userDict.insert(QStringLiteral("OL_EMAIL"),
                        LoadAnimation::string_add(
                            retValue(reply, QStringLiteral("Sys_User")).toObject().value(QStringLiteral("USER_EMAIL"))));
        httpNetWorkingAdd_Ticket_Sail();
    });
}

void AP_FillInTheOrderTableViewController::httpNetWorkingAdd_Ticket_Sail()
{
    booking::getOrder(searchCode(), this, [this](const net::Reply &reply) {
        header.clear();
        if (!accepted(reply)) {
            showFailed(true);
            return;
        }
        mainDataArray << reply.record<AP_Get_OrderModel>();
        const QJsonArray checks = retValue(reply, QStringLiteral("Sys_Org_Check")).toArray();
        if (!checks.isEmpty())
            ORG_ID = LoadAnimation::string_add(checks.at(0).toObject().value(QStringLiteral("ORG_ID")));
        const QString nature = privateTrip() ? QStringLiteral("个人支付") : QStringLiteral("公司支付");
        for (const AP_PayModel &pay : reply.list<AP_PayModel>(QStringLiteral("Sys_PayMent")))
            if (pay.PT_G_OR_S == nature)
                payArray << pay;
        const QJsonValue rule = retValue(reply, QStringLiteral("Sys_Order_Rule"));
        if (!isEmpty(rule) && rule.isObject()) {
            showWriteArray = AP_IsShowIsWriteModel::fields().record(rule.toObject());
            Is_Show_BX = showWriteArray->Is_Show_BX.toInt();
        } else {
            showWriteArray.reset();
            Is_Show_BX = 0;
        }
        // A reply without legs totals nothing rather than reading a leg that is not there.
        header = reply.list<AP_Obj_H_SeatListModel>(QStringLiteral("Obj_H_SeatList"));
        totalPrice = 0;
        if (header.size() == 1 || header.size() == 2)
            for (const AP_Obj_H_SeatListModel &leg : header)
                totalPrice += fill_in::legSum(leg);
        requestRightUserSeat();
    });
}

void AP_FillInTheOrderTableViewController::requestRightUserSeat()
{
    booking::rightUserSeat(searchCode(), userNameID, this, [this](const net::Reply &reply) {
        // The verdict stands whatever "Error" says.
        if (!accepted(reply, false)) {
            showFailed(true);
            return;
        }
        Right_User_Seat = reply.retData().toInt();
        makeupDataSource();
        updateTotal();
        setLeftImage(header.size() == 2 ? QStringLiteral("ico_wangfan_wangfan") : QStringLiteral("ico_dancheng_fanhui"));
        if (privateTrip()) {
            showReady();
            return;
        }
        httpNetWorking_Get_Org_Data(Right_ID);
    });
}

void AP_FillInTheOrderTableViewController::makeupDataSource()
{
    if (mainDataArray.isEmpty())
        return;
    FillInState state;
    state.privateTrip = privateTrip();
    state.order = mainDataArray.first();
    state.flags = showWriteArray;
    state.payArray = payArray;
    state.header = header;
    state.userName = userName;
    state.rightUserSeat = Right_User_Seat;
    totalArr = fill_in::makeupDataSource(state);
}

void AP_FillInTheOrderTableViewController::updateTotal()
{
    totalAmount->setText(fill_in::totalText(travellers(), totalPrice));
}

void AP_FillInTheOrderTableViewController::httpNetWorking_Get_Org_Data(const QString &)
{
    booking::getOrgData(this, [this](const net::Reply &reply) {
        const QList<AP_Sys_OrgModel> orgs = reply.list<AP_Sys_OrgModel>(QStringLiteral("Sys_Org"));
        if (!accepted(reply) || orgs.isEmpty()) {
            showFailed(true);
            return;
        }
        for (const AP_Sys_OrgModel &org : orgs) {
            if (org.O_ID != ORG_ID)
                continue;
            if (QVariantMap *first = travellerRow(0)) {
                first->insert(QStringLiteral("orgCenterID"), org.O_ID);
                first->insert(QStringLiteral("orgName"), org.O_NAME);
            }
            if (totalArr.size() > 3 && totalArr[3].type == QLatin1String("3"))
                totalArr[3].model[0].insert(QStringLiteral("O_ID"), org.O_ID);
        }
        HTTPhierarchy(ORG_ID);
    });
}

void AP_FillInTheOrderTableViewController::HTTPhierarchy(const QString &orgId)
{
    booking::getOrgCheckData(orgId, this, [this](const net::Reply &reply) {
        // An empty approver list still goes on; only a failed reply stops here.
        if (!accepted(reply)) {
            showFailed(false);
            return;
        }
        httpUserNameID();
    });
}

void AP_FillInTheOrderTableViewController::httpUserNameID()
{
    booking::getPassengerData(this, [this](const net::Reply &reply) {
        if (!accepted(reply)) {
            showFailed(false);
            return;
        }
        const QString me = mainDataArray.first().User_ID;
        for (const AP_User_NameModel &user : reply.list<AP_User_NameModel>(QStringLiteral("Sys_Link_User_Data"))) {
            if (user.USER_UID != me)
                continue;
            const QStringList fields = user.Sys_User_NO.split(QLatin1Char(','));
            QVariantMap *first = travellerRow(0);
            if (!first)
                break;
            first->insert(QStringLiteral("email"), user.USER_EMAIL);
            first->insert(QStringLiteral("orgID"), user.USER_ORGID);
            first->insert(QStringLiteral("orgCenterID"), user.USER_CONSTCENTERID);
            first->insert(QStringLiteral("costName"), user.USER_CONSTCENTERNAME);
            first->insert(QStringLiteral("userName"), userName);
            first->insert(QStringLiteral("orgName"), user.USER_ORGNAME);
            first->insert(QStringLiteral("userType"), fields.value(2));
            first->insert(QStringLiteral("userNo"), fields.value(3));
            first->insert(QStringLiteral("userID"), user.USER_UID);
            first->insert(QStringLiteral("USER_PHONE"), user.USER_PHONE);
        }
        showReady();
    });
}
