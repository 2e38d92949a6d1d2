/*
 * Shows the saved order for a last look and submits it. The first load turns the reply into the
 * record saved and the section list mainDataArray, and the table callbacks answer from these two.
 * Confirming runs in steps: similar asks for similar trips, a warning appears if there are some,
 * and nextController submits and opens the result page. The search code in the preferences
 * identifies the order in all three requests. The confirm button is disabled at the tap and
 * enabled again when the user backs out of the warning or the order goes through.
 */
#include "AP_MakeSureOrderViewController.h"

#include "AP_Get_OrderHeaderTableViewCell.h"
#include "AP_MakeSureTheOrder.h"
#include "AP_PriceTableViewCell.h"
#include "BookingReaders.h"
#include "BookingRequests.h"
#include "ConfirmOrderCells.h"
#include "SimilarStroke.h"

#include "flight/search/SearchKeys.h"
#include "net/DataBase.h"
#include "net/Reply.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/ColorView.h"
#include "platform/Cover.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/Window.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/CustomerRoles.h"
#include "ui/DatePoor.h"
#include "ui/LoadingScope.h"
#include "ui/TextNumbers.h"
#include "ui/UIColorHex.h"
#include "ui/UIViewGeometry.h"

#include <QGraphicsDropShadowEffect>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

namespace {

using Kind = ConfirmSection::Kind;

QString preference(const QString &key)
{
    return platform::Preferences::standard().stringForKey(key);
}

// Rows whose text opens the read-only text page.
const QStringList kReadableCaptions{QStringLiteral("给审批部门留言"),
                                    QStringLiteral("订单备注"),
                                    QStringLiteral("差旅事项说明"),
                                    QStringLiteral("未选最低票价原因"),
                                    QStringLiteral("选择全价票原因"),
                                    QStringLiteral("选择高于8折机票原因"),
                                    QStringLiteral("未按规定天数提前预定原因"),
                                    QStringLiteral("未接受舱位限制原因")};

} // namespace

AP_MakeSureOrderViewController::AP_MakeSureOrderViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

AP_MakeSureOrderViewController::~AP_MakeSureOrderViewController()
{
    // The cover lies over the window rather than in this page's view, so it would stay on screen
    // after the page is gone.
    if (m_cover)
        m_cover->remove();
}

void AP_MakeSureOrderViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    // Without a stored user number this is empty, and the role question in showOrder is asked with
    // an empty number.
    userNumber = DataBase().senderWithOpenUserNumber().value_or(QString());
    // Held as a member because the load outlives this method; showOrder releases it.
    m_loading = std::make_unique<ui::LoadingScope>();
    // 1 means a private trip, anything else a business one. It is read before the request because
    // the section list, the headers and the submission depend on it.
    trapStr = ui::integerValue(preference(flight::keys::Private));

    QWidget *v = view();
    // Page background: the base look's #ebebeb, which the page's view fills from its palette.
    setTitle(QStringLiteral("5/6 确认订单"));

    mainTabview = new platform::TableView(platform::TableView::Style::Grouped, v);
    mainTabview->setObjectName(QStringLiteral("mainTabview"));
    mainTabview->setBackgroundColor(Qt::transparent);
    mainTabview->setDataSource(this);
    mainTabview->setDelegate(this);

    backViewfooter = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#f9f9f9")), v);
    backViewfooter->setObjectName(QStringLiteral("backViewfooter"));
    auto *shadow = new QGraphicsDropShadowEffect(backViewfooter);
    shadow->setColor(QColor(0, 0, 0, qRound(0.8 * 255)));
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(3);
    backViewfooter->setGraphicsEffect(shadow);
    // Despite its name this button shows no amount: it is the way back to the previous page.
    _totalAmount = new QPushButton(QStringLiteral("上一步"), backViewfooter);
    _totalAmount->setObjectName(QStringLiteral("totalAmount"));
    _totalAmount->setFlat(true);
    _totalAmount->setStyleSheet(QStringLiteral("QPushButton { color: rgb(255, 149, 0); border: none; }"));
    connect(_totalAmount, &QPushButton::clicked, this, [this] { leftpop(); });
    _next = new QPushButton(QStringLiteral("确认预定"), backViewfooter);
    _next->setObjectName(QStringLiteral("next"));
    _next->setStyleSheet(QStringLiteral("QPushButton { color: #FFFFFF; background-color: #079ceb; border: none; }"
                                        "QPushButton:disabled { color: #d0e8f7; }"));
    connect(_next, &QPushButton::clicked, this, [this] { similar(); });

    backImage = new platform::ImageView(v);
    backImage->setImageNamed(QStringLiteral("noinformation"));
    backImage->hide();

    layout(platform::Screen::width(), platform::Screen::height());
    // Comes last because the answer touches the table, the bar and the failure image, which must
    // exist by then.
    httpRequst();
}

void AP_MakeSureOrderViewController::layout(int W, int H)
{
    const qreal s = W / 375.0;
    // The heights leave out the 64-point bar at the top. At 667 the table ends at 555 and the
    // footer starts at 554; the footer was created later, so it covers the shared point.
    mainTabview->setGeometry(0, 0, W, H - 64 - 48);
    backViewfooter->setGeometry(0, H - 49 - 64, W, 49);
    _totalAmount->setGeometry(0, 0, qRound(0.6 * W), 49);
    // Takes the rest of the width instead of rounding 0.4 * W, so the two buttons meet without a
    // gap: 414 gives 248 and 166.
    _next->setGeometry(qRound(0.6 * W), 0, W - qRound(0.6 * W), 49);
    _totalAmount->setFont(platform::Fonts::system(20 * s));
    _next->setFont(platform::Fonts::system(20 * s));
    // Centred in the area below the bar, then raised by 64: on a 375 by 667 screen the image
    // starts at 87, 137.
    backImage->setGeometry((W - 200) / 2, (H - 64 - 200) / 2 - 64, 200, 200);
}

void AP_MakeSureOrderViewController::setAlertController(const QString &text)
{
    platform::Alert::show(text, QString(), {QStringLiteral("确定")});
}

void AP_MakeSureOrderViewController::httpRequst()
{
    flightbooking::getSavedOrder(preference(flight::keys::SearchCode), this,
                                 [this](const net::Reply &reply) { showOrder(reply); });
}

void AP_MakeSureOrderViewController::showOrder(const net::Reply &reply)
{
    // Released before anything is checked, so the failure exits below take the overlay away as
    // well.
    m_loading.reset();
    const auto read = flightbooking::readSavedOrder(reply);
    if (!read.succeeded()) {
        failed();
        return;
    }
    saved = ConfirmOrderSections::fromRet(read.data);
    // A reply can count as successful and still hold no order that can be read; the page treats
    // both cases alike.
    if (!saved) {
        failed();
        return;
    }
    // Built after saved is set, from the trip kind, the write flags and the user's customer role.
    // The order of this list is the order of the table's sections.
    mainDataArray = saved->dateArray(
        {trapStr == 1, m_showWriteArray, CustomerRoles::has(userNumber, QStringLiteral("keyCustomer"))});
    // The back icon tells a one-way order from a return trip, which is known only now from the
    // number of legs.
    navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withImage(
        saved->seatArr.size() == 1 ? QStringLiteral("ico_dancheng_fanhui") : QStringLiteral("ico_wangfan_wangfan"),
        [this] { leftpop(); }));
    mainTabview->reloadData();
}

void AP_MakeSureOrderViewController::failed()
{
    // Hiding the bar takes away the confirm button, since there is no order to submit.
    backViewfooter->hide();
    backImage->show();
    setAlertController(QStringLiteral("数据异常，请稍后重试！"));
}

void AP_MakeSureOrderViewController::similar()
{
    // One order per tap: the button waits for the outcome.
    _next->setEnabled(false);
    flightbooking::similarTrips(
        preference(flight::keys::SearchCode), this, ui::whileLoading([this](const net::Reply &reply) {
            // Without a usable answer the check counts as passed.
            const auto read = flightbooking::readSimilarTrips(reply);
            // Failure and an empty list lead straight to the submission; the button stays disabled
            // in between.
            if (!read.succeeded() || read.data.isEmpty()) {
                nextController();
                return;
            }
            strokeArray = read.data;
            // The wanted height is one row per trip plus the fixed frame; similarStrokeHeight
            // limits it to the screen.
            similarStrokeHeight(int(strokeArray.size()) * SimilarStroke::RowHeight + SimilarStroke::ChromeHeight);
        }));
}

SimilarStroke *AP_MakeSureOrderViewController::similarStrokeHeight(int h)
{
    const int H = platform::Screen::height();
    // Leaves at least 100 points of the screen free: on a 667-point screen the warning is at most
    // 567 high, however many trips it lists.
    h = qMin(h, H - 100);
    // The members hold one warning at a time, so an earlier one is closed before they are
    // overwritten.
    closeWarning();
    m_cover = platform::Cover::show(QColor(0, 0, 0, 128));
    const int width = view()->width() - 100;
    similarStroke = new SimilarStroke(QRect(50, 100, width, h));
    similarStroke->setMainArray(strokeArray);
    // The answer is passed by value and so outlasts the warning closed here. Only Determine
    // submits; any other answer gives the confirm button back.
    connect(similarStroke, &SimilarStroke::strokeBlock, this, [this](SimilarStroke::Answer answer) {
        closeWarning();
        if (answer == SimilarStroke::Answer::Determine)
            nextController();
        else
            _next->setEnabled(true);
    });
    if (m_cover) {
        // A tap beside the warning counts as backing out, not as consent.
        connect(m_cover, &platform::Cover::tapped, this, [this] { hideKeyBoard(); });
        m_cover->addCentered(similarStroke, QSize(width, h));
    } else {
        // No window to cover: the warning still shows over the page, so its buttons can answer.
        similarStroke->setParent(view());
        // Changing a widget's parent hides it in Qt, so it has to be shown again.
        similarStroke->show();
        similarStroke->raise();
    }
    return similarStroke;
}

// Backs out of the warning without ordering, whatever the name suggests, and lets the user confirm
// again.
void AP_MakeSureOrderViewController::hideKeyBoard()
{
    closeWarning();
    _next->setEnabled(true);
}

void AP_MakeSureOrderViewController::closeWarning()
{
    // With a cover the warning goes together with it; without one it sits on the page and is
    // deleted here. Deletion is deferred because this can run inside the warning's own strokeBlock
    // signal.
    if (m_cover)
        m_cover->remove();
    else if (similarStroke)
        similarStroke->deleteLater();
    // Clearing both makes a second call do nothing.
    m_cover = nullptr;
    similarStroke = nullptr;
}

void AP_MakeSureOrderViewController::nextController()
{
    // Reached with the button already disabled from similar; set again so that the rule holds for
    // any caller.
    _next->setEnabled(false);
    flightbooking::submitOrder(preference(flight::keys::SearchCode), trapStr == 1, this,
                               ui::whileLoading([this](const net::Reply &reply) {
                                   const auto read = flightbooking::readOrderSubmitted(reply);
                                   if (!read.succeeded()) {
                                       // The saved order may be half taken: the user goes back to the fill-in page.
                                       setAlertController(read.message);
                                       // The button stays disabled on this path, so the same order
                                       // cannot be sent again from this page.
                                       return;
                                   }
                                   auto *result = new AP_MakeSureTheOrder;
                                   result->code = read.data;
                                   result->number = number;
                                   result->type = QStringLiteral("1");
                                   _next->setEnabled(true);
                                   if (navigationController())
                                       navigationController()->pushViewController(result, true);
                               }));
}

void AP_MakeSureOrderViewController::leftpop()
{
    // Listeners are told before the pop, while the page and its sections still exist.
    emit block(mainDataArray);
    platform::NotificationCenter::defaultCenter().postNotification(QStringLiteral("AP_MakeSureOrderViewController"));
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}

bool AP_MakeSureOrderViewController::needsApproval() const
{
    // The first record decides, and an empty list means no approval. The header's height and its
    // view both ask this, so they agree.
    return !m_isShowArray.isEmpty() && m_isShowArray.first().needsApproval();
}

qreal AP_MakeSureOrderViewController::travellerRowHeight() const
{
    // The same flag goes to travellerRow, so height and contents change together: 70 without it,
    // 90 with it, and 110 when the order has two legs.
    if (m_isShowBx == 0)
        return 70;
    return saved && saved->seatArr.size() == 2 ? 110 : 90;
}

int AP_MakeSureOrderViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    // The section must be one of mainDataArray. Legs and travellers are counted from saved and the
    // price is one row; only the other kinds count their own rows.
    const ConfirmSection &s = mainDataArray.at(section);
    switch (s.kind) {
    case Kind::Legs:
        return saved ? int(saved->seatArr.size()) : 0;
    case Kind::Travellers:
        return saved ? int(saved->userArr.size()) : 0;
    case Kind::Price:
        return 1;
    default:
        return int(s.rows.size());
    }
}

platform::TableViewCell *AP_MakeSureOrderViewController::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                               const platform::IndexPath &indexPath)
{
    const ConfirmSection &section = mainDataArray.at(indexPath.section);
    const QColor grey(199, 199, 199);
    const qreal border = 0.5 * platform::Screen::height() / 667;
    switch (section.kind) {
    case Kind::Legs: {
        auto *cell = qobject_cast<AP_Get_OrderHeaderTableViewCell *>(
            tableView->dequeueReusableCellWithIdentifier(QStringLiteral("AP_Get_OrderHeaderTableViewCell")));
        if (!cell)
            cell = new AP_Get_OrderHeaderTableViewCell(QStringLiteral("AP_Get_OrderHeaderTableViewCell"));
        // Model, rule key and leg mark are all set, because a reused row may still carry the other
        // leg's.
        const AP_Obj_H_SeatListModel &leg = saved->seatArr.at(indexPath.row);
        cell->setModel(leg);
        cell->setDataSource(leg.h9);
        cell->setLegRow(indexPath.row);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        if (indexPath.row == 0)
            cell->setBorder(border, grey);
        return cell;
    }
    case Kind::Travellers:
        // saved is used unchecked here: showOrder sets it before it fills the sections, and
        // without it this section has no rows.
        return flightbooking::travellerRow(tableView, *saved, indexPath.row, {m_isShowBx != 0});
    case Kind::Price:
        return flightbooking::priceRow(*saved);
    default:
        break;
    }
    // The contact row has its own icon; the payment row, always last, a red caption.
    const ConfirmRow &row = section.rows.at(indexPath.row);
    // The payment row is recognised only by its place, so a section added after it would take over
    // its icon and colour.
    const bool last = indexPath.section == mainDataArray.size() - 1;
    const QString icon = section.kind == Kind::Contact ? QStringLiteral("ico_tel")
        : last                                         ? QStringLiteral("icon_selectpay")
                                                       : row.headImg;
    // Two cases count as flagged: a caption containing "原因", and the travel matter of a business
    // trip when the write flags exist and theirs is not 0.
    const bool flagged = row.title.contains(QStringLiteral("原因"))
        || (row.title == QStringLiteral("差旅事项说明") && trapStr != 1 && m_showWriteArray
            && ui::integerValue(m_showWriteArray->Is_Write_TRAVELCONTENT) != 0);
    return flightbooking::plainRow(row, icon, last || (section.kind != Kind::Contact && flagged));
}

qreal AP_MakeSureOrderViewController::heightForRowAtIndexPath(platform::TableView *,
                                                              const platform::IndexPath &indexPath)
{
    const int H = platform::Screen::height();
    switch (mainDataArray.at(indexPath.section).kind) {
    case Kind::Legs:
        // Has to be the cell's own height, since its layout scales from the same screen height.
        return AP_Get_OrderHeaderTableViewCell::rowHeight(H);
    case Kind::Travellers:
        return travellerRowHeight();
    case Kind::Price:
        return AP_PriceTableViewCell::rowHeight(H);
    default:
        return 44;
    }
}

std::optional<ConfirmSection::Kind> AP_MakeSureOrderViewController::kindAt(int section) const
{
    // Out-of-range sections give no kind instead of failing, which lets followsContact ask for
    // section - 1 even at section 0.
    if (section < 0 || section >= mainDataArray.size())
        return std::nullopt;
    return mainDataArray.at(section).kind;
}

bool AP_MakeSureOrderViewController::followsContact(int section) const
{
    // The section after the contact opens the remarks of a private trip and
    // the approval part of a business one.
    return kindAt(section) && kindAt(section - 1) == Kind::Contact;
}

qreal AP_MakeSureOrderViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    const qreal s = platform::Screen::width() / 375.0;
    const qreal f = platform::Screen::height() / 667.0;
    const auto kind = kindAt(section);
    if (kind == Kind::Travellers)
        return 44 * s;
    if (kind == Kind::Contact)
        return 6 * s;
    // A private trip gets a thin gap, a business trip without approval a similar one, and one with
    // approval 44 scaled points for the title. The condition must match viewForHeaderInSection, or
    // the title has no room or the room no title.
    if (followsContact(section)) {
        if (trapStr == 1)
            return 0.5 * f;
        return needsApproval() ? 44 * s : 0.5 * s;
    }
    return 6 * f;
}

qreal AP_MakeSureOrderViewController::heightForFooterInSection(platform::TableView *, int section)
{
    const qreal f = platform::Screen::height() / 667.0;
    // The wider gap sits below the contact because the section after it may have a header of only
    // half a point.
    return kindAt(section) == Kind::Contact ? 6 * f : 0.5 * f;
}

QWidget *AP_MakeSureOrderViewController::viewForHeaderInSection(platform::TableView *, int section)
{
    if (kindAt(section) == Kind::Travellers)
        return flightbooking::travellerHeader(saved ? int(saved->userArr.size()) : 0);
    if (followsContact(section) && trapStr != 1 && needsApproval())
        return ui::header();
    return nullptr;
}

void AP_MakeSureOrderViewController::didSelectRowAtIndexPath(platform::TableView *,
                                                             const platform::IndexPath &indexPath)
{
    const ConfirmSection &section = mainDataArray.value(indexPath.section);
    // Checked against the section's own rows, because legs, travellers and the price are counted
    // elsewhere. An unknown section gives an empty default and ends here too.
    if (indexPath.row < 0 || indexPath.row >= section.rows.size())
        return;
    const ConfirmRow &row = section.rows.at(indexPath.row);
    // The caption must match exactly, so a reworded row would stop opening without any error.
    if (!kReadableCaptions.contains(row.title))
        return;
    auto *page = new AP_TextEditingTwo;
    // The reason for fares above 80% opens under the full-fare title; the other captions serve as
    // their own title.
    page->setTitle(row.title == QStringLiteral("选择高于8折机票原因") ? QStringLiteral("选择全价票原因") : row.title);
    page->setContentText(QString());
    page->setTheTextContent(row.subTitle);
    page->setIsEdg(false);
    if (navigationController())
        navigationController()->pushViewController(page, true);
}
