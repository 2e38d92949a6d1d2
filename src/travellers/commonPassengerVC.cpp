/*
 * Lists temporary or frequent passengers, depending on the selected segment, and lets the user
 * open, add or delete them. Each load gets a generation number, and only the newest reply fills
 * PassengerArr. Edit mode collects the chosen rows in deleteArray; the bottom button then deletes
 * them, while outside edit mode it opens an add page. Deletions leave the screen first and are
 * sent afterwards, and a refused change brings the service's list back. Temporary passengers are
 * deleted by id, whereas the frequent list is replaced as a whole.
 */
#include "commonPassengerVC.h"

#include "AP_AddUserName.h"
#include "LookUpViewController.h"
#include "ModifyPassenger.h"
#include "OrgPassengerModel.h"
#include "TravellerReaders.h"
#include "TravellerRequests.h"
#include "commonPassengerCell.h"
#include "platform/Alert.h"
#include "temporaryPassengerVC.h"

#include "net/Reply.h"
#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/UIColorHex.h"
#include "ui/UIViewGeometry.h"

// These titles are also state: addNewPassengerAct compares the button's title with them to choose
// its action, so every change of title has to use these constants.
const QString commonPassengerVC::TemporaryAddTitle = QStringLiteral("  新增临时旅客");
const QString commonPassengerVC::FrequentAddTitle = QStringLiteral("  新增常用旅客");
const QString commonPassengerVC::DeleteTitle = QStringLiteral("  删除");

namespace {

const QString AddImage = QStringLiteral("icon_certificate_add");

// Two passengers with ids a and b give "a,b"; an empty list gives an empty string.
QString joinedUids(const QList<commonPassengerVC::Passenger> &list)
{
    QStringList uids;
    for (const auto &passenger : list)
        uids.append(passenger->USER_UID);
    return uids.join(u',');
}

} // namespace

commonPassengerVC::commonPassengerVC(QObject *parent)
    : NoNavViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

// For 375 by 667, C is 603: the table starts at 49 and is 504 high, so it ends at 553, where the
// 50 high button begins. The empty-list picture is centred at (187, 269).
commonPassengerVC::Layout commonPassengerVC::layout(int W, int H)
{
    const qreal C = H - 64;
    Layout l;
    l.segment = QRect(0, 0, W, 44);
    l.table = QRectF(0, 44 + 5, W, C * 553 / 603 - 49).toRect();
    l.addButton = QRectF(0, C * 553 / 603, W, C * 50 / 603).toRect();
    l.noDataCentre = QPoint(W / 2, H / 2 - 64);
    return l;
}

void commonPassengerVC::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("旅客信息"));
    m_frames = layout(platform::Screen::width(), platform::Screen::height());
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    view()->setPalette(QPalette(QColor(235, 235, 235)));

    QFont font;
    font.setPixelSize(14);
    segment = YJSegmentedControl::segmentedControlFrame(
        m_frames.segment, {QStringLiteral("临时旅客"), QStringLiteral("常用旅客")}, Qt::white,
        ui::colorWithHexString(QStringLiteral("#6d6d6d")), font, ui::colorWithHexString(QStringLiteral("#079ceb")),
        ui::colorWithHexString(QStringLiteral("#079ceb")), this, view());

    commonPassengerTab = new platform::TableView(platform::TableView::Style::Plain, view());
    commonPassengerTab->setGeometry(m_frames.table);
    commonPassengerTab->setBackgroundColor(QColor(235, 235, 235));
    commonPassengerTab->setShowsVerticalScrollIndicator(false);
    commonPassengerTab->setSeparatorColor(QColor(199, 199, 199));
    const int W = platform::Screen::width();
    commonPassengerTab->setSeparatorInset(QMargins(W * 10 / 375, 0, W * 15 / 375, 0));
    commonPassengerTab->setTableFooterView(new QWidget);
    commonPassengerTab->setRowHeight(65);
    // Lets several rows stay selected in edit mode, which is what deleteArray collects.
    commonPassengerTab->setAllowsMultipleSelectionDuringEditing(true);
    commonPassengerTab->setDataSource(this);
    commonPassengerTab->setDelegate(this);

    addBtn = new ui::Button(view());
    addBtn->setGeometry(m_frames.addButton);
    addBtn->setStyleSheet(QStringLiteral("background: #079ceb;"));
    addBtn->setImage(platform::Images::named(AddImage));
    QFont buttonFont;
    buttonFont.setPixelSize(16);
    addBtn->setFont(buttonFont);
    addBtn->setTitle(TemporaryAddTitle);
    connect(addBtn, &QPushButton::clicked, this, [this] { addNewPassengerAct(); });

    selectBtn = platform::BarButtonItem::withTitle(
        QStringLiteral("删除"), [this] { selectBtnClick(); }, this);
    navigationItem().setRightBarButtonItem(selectBtn);

    TickNoDataView = new platform::ImageView(view());
    TickNoDataView->setImageNamed(QStringLiteral("nopassenger"));
    TickNoDataView->hide();
}

// This starts the first load, as viewDidLoad makes no request. Temporary passengers are read again
// on each return, but the frequent list is not, so rows put in by lookedUp stay while their save
// is on its way.
void commonPassengerVC::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    if (selectedSegment() == 0)
        readCommonPassengerData();
}

// Falls back to the first segment while the control has not been created.
int commonPassengerVC::selectedSegment() const
{
    return segment ? segment->selectedSegmentIndex() : 0;
}

QString commonPassengerVC::segmentAddTitle() const
{
    return selectedSegment() == 0 ? TemporaryAddTitle : FrequentAddTitle;
}

bool commonPassengerVC::isNoDataShown() const
{
    return TickNoDataView && !TickNoDataView->isHidden();
}

// The index is ignored because readCommonPassengerData asks the control itself for the selection.
void commonPassengerVC::segumentSelectionChange(int)
{
    readCommonPassengerData();
}

void commonPassengerVC::readCommonPassengerData()
{
    // Makes every earlier load out of date. If the segment changes while load 1 is running, load 2
    // begins and the reply carrying 1 is dropped. The segment is captured as well, so the reply is
    // judged by the list it was asked for.
    const int generation = ++m_generation;
    const int segmentIndex = selectedSegment();
    m_loading = true;
    auto done = ui::whileLoading(
        [this, generation, segmentIndex](const net::Reply &reply) { listLoaded(generation, segmentIndex, reply); });
    if (segmentIndex == 0)
        travellers::temporaryPassengers(this, done);
    else
        travellers::frequentPassengers(this, done);
}

void commonPassengerVC::listLoaded(int generation, int segmentIndex, const net::Reply &reply)
{
    if (generation != m_generation)
        return; // a later load answers for the page
    // Cleared only by the newest load; an outdated reply leaves the add button blocked.
    m_loading = false;
    const auto read = travellers::readPassengers(reply);
    // Every passenger gets a new shared object, and deleteArray finds its rows by pointer, not by
    // id. Choices made before a load would match nothing afterwards, which is why leaveEditMode
    // clears them.
    QList<Passenger> list;
    for (const passengerModel &passenger : read.data)
        list.append(std::make_shared<passengerModel>(passenger));
    // Records whether the frequent list was really read. A failed load must not pass for an empty
    // list, since adding sends a complete replacement.
    if (segmentIndex == 1)
        m_frequentLoaded = read.succeeded();
    PassengerArr = list;
    leaveEditMode();
    commonPassengerTab->reloadData();
    showNoData(PassengerArr.isEmpty());
}

// Restores the normal state of both buttons and forgets the chosen rows. It may be called when the
// table is not editing, as after every load.
void commonPassengerVC::leaveEditMode()
{
    if (commonPassengerTab->isEditing())
        commonPassengerTab->setEditing(false, false);
    deleteArray.clear();
    addBtn->setImage(platform::Images::named(AddImage));
    addBtn->setTitle(segmentAddTitle());
    selectBtn->setTitle(QStringLiteral("删除"));
}

void commonPassengerVC::showNoData(bool shown)
{
    if (!shown) {
        TickNoDataView->hide();
        return;
    }
    // Without a picture a 120 by 120 area is used; centred at (187, 269), its top left corner is
    // (127, 209).
    const QSize size = TickNoDataView->image().isNull() ? QSize(120, 120) : TickNoDataView->image().size();
    TickNoDataView->setGeometry(
        QRect(QPoint(0, 0), size).translated(m_frames.noDataCentre - QPoint(size.width() / 2, size.height() / 2)));
    TickNoDataView->show();
    // The table covers the same place, so the picture has to be lifted above it.
    TickNoDataView->raise();
}

// Switches edit mode on or off. On the way out the table has already left editing when
// leaveEditMode runs, so that method only resets the buttons and the choice.
void commonPassengerVC::selectBtnClick()
{
    const bool editing = !commonPassengerTab->isEditing();
    commonPassengerTab->setEditing(editing, true);
    if (editing) {
        selectBtn->setTitle(QStringLiteral("取消"));
        addBtn->setImage(QPixmap()); // the add sign has no place on a delete bar
        addBtn->setTitle(DeleteTitle);
    } else {
        leaveEditMode();
    }
}

// One button serves three purposes, chosen by segment and title: look up frequent passengers, open
// the form for a temporary one, or delete the chosen rows. The delete title matches neither add
// branch, so it falls through to the removal below.
void commonPassengerVC::addNewPassengerAct()
{
    if (m_loading)
        return; // the list of the segment now chosen is still on its way
    const QString title = addBtn->title(ui::Button::Normal);
    const int segmentIndex = selectedSegment();
    if (segmentIndex == 1 && title == FrequentAddTitle) {
        if (m_frequentLoaded)
            openLookUp();
        else
            readCommonPassengerData(); // never replace a list the page has not seen
        return;
    }
    if (segmentIndex == 0 && title == TemporaryAddTitle) {
        openAddForm();
        return;
    }
    if (!commonPassengerTab->isEditing())
        return;
    // Noted before the request, because a successful reply clears deleteArray.
    const bool nothingChosen = deleteArray.isEmpty();
    // The rows must go before the request is made: for the frequent list, what remains in
    // PassengerArr is what gets sent.
    for (const auto &chosen : std::as_const(deleteArray))
        PassengerArr.removeAll(chosen);
    removeCommonPassengerData();
    commonPassengerTab->reloadData();
    // While rows remain, the page stays in edit mode, and editing is set again after the reload.
    // If nothing was chosen, only the alert from removeCommonPassengerData appears.
    if (!PassengerArr.isEmpty()) {
        showNoData(false);
        if (!nothingChosen)
            commonPassengerTab->setEditing(true, false);
        return;
    }
    leaveEditMode();
    showNoData(true);
}

// With A, B and C listed and B chosen, the temporary segment sends "B" to be deleted, while the
// frequent one sends "A,C" as the new list. The ids are joined at once, so clearing deleteArray
// later does not alter the request.
void commonPassengerVC::removeCommonPassengerData()
{
    if (deleteArray.isEmpty()) {
        platform::Alert::show(QStringLiteral("温馨提示"), QStringLiteral("请选择要删除的旅客"), {});
        return;
    }
    const auto done = [this](const net::Reply &reply) { updateSent(reply, QStringLiteral("删除错误,请重试")); };
    if (selectedSegment() == 0)
        travellers::deleteTemporaryPassengers(joinedUids(deleteArray), this, done);
    else
        travellers::setFrequentPassengers(joinedUids(PassengerArr), this, done);
}

// Handles the replies to deletions and to a new frequent list alike. Success needs no reload
// because the screen already shows the result.
void commonPassengerVC::updateSent(const net::Reply &reply, const QString &fallback)
{
    const net::Result<> read = travellers::readPassengersChanged(reply, fallback);
    if (read.succeeded()) {
        deleteArray.clear();
        return;
    }
    // The rows already left the screen: show why, and what the service still keeps.
    platform::Alert::show(QStringLiteral("温馨提示"), read.message, {});
    readCommonPassengerData();
}

void commonPassengerVC::openLookUp()
{
    // The lookup page receives the present list, since the employees it returns replace that list
    // as a whole.
    QJsonArray pushUserArray;
    for (const auto &passenger : std::as_const(PassengerArr))
        pushUserArray.append(net::dictionaryFrom(*passenger));
    auto *lookUp = new LookUpViewController;
    lookUp->pushUserArray = pushUserArray;
    lookUp->headerTitle = QStringLiteral("新增常用旅客");
    connect(lookUp, &LookUpViewController::lookUpBlock, this, &commonPassengerVC::lookedUp);
    navigationController()->pushViewController(lookUp, true);
}

// Takes the returned employees as the complete new list, so a passenger missing from them is
// dropped. The rows are shown at once and then submitted; if that fails, updateSent loads the
// stored list again.
void commonPassengerVC::lookedUp(const QJsonArray &employees)
{
    PassengerArr.clear();
    for (const QJsonValue &employee : employees) {
        const OrgPassengerModel org = net::recordFrom<OrgPassengerModel>(employee.toObject());
        auto passenger = std::make_shared<passengerModel>();
        passenger->USER_PHONE = org.USER_PHONE;
        passenger->USER_GJ = org.USER_GJ;
        passenger->USER_NAME = org.USER_NAME;
        passenger->USER_NO = org.USER_NO;
        passenger->USER_UID = org.USER_UID;
        passenger->USER_EMAIL = org.USER_EMAIL;
        passenger->USER_ORGNAME = org.USER_ORGNAME;
        passenger->Sys_User_NO = org.Sys_User_NO;
        passenger->USER_CONSTCENTERNAME = org.USER_CONSTCENTERNAME;
        passenger->USER_ORGID = org.USER_ORGID;
        passenger->Sys_User_Mileage = org.Sys_User_Mileage;
        passenger->IP_PECLASS = org.IP_PECLASS;
        passenger->IP_PENO = org.IP_PENO;
        PassengerArr.append(passenger);
    }
    showNoData(PassengerArr.isEmpty());
    commonPassengerTab->reloadData();
    Choose_AddOrSubtract_OrgLinkManData();
}

void commonPassengerVC::Choose_AddOrSubtract_OrgLinkManData()
{
    travellers::setFrequentPassengers(joinedUids(PassengerArr), this, [this](const net::Reply &reply) {
        updateSent(reply, QStringLiteral("提交异常,请重试"));
    });
}

void commonPassengerVC::openAddForm()
{
    auto *form = new AP_AddUserName;
    // Returning to this page also triggers a load through viewWillAppear. Should both run, the
    // generation number lets only the later one count.
    connect(form, &AP_AddUserName::addblock, this, &commonPassengerVC::readCommonPassengerData);
    navigationController()->pushViewController(form, true);
}

int commonPassengerVC::numberOfRowsInSection(platform::TableView *, int)
{
    return int(PassengerArr.size());
}

platform::TableViewCell *commonPassengerVC::cellForRowAtIndexPath(platform::TableView *table,
                                                                  const platform::IndexPath &indexPath)
{
    // The identifier must equal the one commonPassengerCell passes to its base, or no cell is ever
    // reused. The cast gives null when there is no cell to reuse, and a new one is made.
    auto *cell =
        qobject_cast<commonPassengerCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("cellID")));
    if (!cell)
        cell = new commonPassengerCell;
    // value() gives a null pointer for a row beyond the list, and the cell then keeps its content.
    if (const Passenger passenger = PassengerArr.value(indexPath.row))
        cell->setModel(*passenger);
    return cell;
}

void commonPassengerVC::didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath)
{
    const Passenger passenger = PassengerArr.value(indexPath.row);
    if (!passenger)
        return;
    // In edit mode a tap only marks the passenger, and the contains check keeps each one in
    // deleteArray once.
    if (table->isEditing()) {
        if (!deleteArray.contains(passenger))
            deleteArray.append(passenger);
        return;
    }
    table->deselectRowAtIndexPath(indexPath, true);
    if (selectedSegment() == 0) {
        auto *editor = new temporaryPassengerVC;
        // The page opened here gets the list's own shared object, not a fresh copy of the
        // passenger.
        editor->setModel(passenger);
        navigationController()->pushViewController(editor, true);
    } else {
        auto *detail = new ModifyPassenger;
        detail->setModel(passenger);
        navigationController()->pushViewController(detail, true);
    }
}

// Undoes the marking made by didSelectRowAtIndexPath. A row beyond the list yields null, which
// deleteArray never holds, so nothing is removed.
void commonPassengerVC::didDeselectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath)
{
    if (table->isEditing())
        deleteArray.removeAll(PassengerArr.value(indexPath.row));
}
