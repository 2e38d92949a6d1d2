/*
 * Loads the company's cost centres and lets the user pick one, from the header or from a row.
 * viewDidLoad builds the table and calls load, whose reply is split into oneArray for top-level
 * records and twoArray for the rest. The rows are drawn from dataArray, which is a copy of
 * twoArray while unfolded and empty while folded; m_fold is 1 or 2 accordingly. The header shows
 * the first record of oneArray with a fold button and a radio button. Both ways of choosing end in
 * choose, which emits block and closes the page.
 */
#include "AP_ORGControllerTableViewController.h"

#include "PickerView.h"
#include "PickersReaders.h"
#include "PickersRequests.h"
#include "platform/BarButtonItem.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/LoadingScope.h"
#include "ui/OrgTableViewCell.h"
#include "ui/UIButtonAP.h"
#include "ui/UIColorHex.h"

namespace {
const QColor Grey(235, 235, 235);
}

AP_ORGControllerTableViewController::AP_ORGControllerTableViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

QWidget *AP_ORGControllerTableViewController::loadView()
{
    auto *view = new PickerView;
    // The table is made only in viewDidLoad, so a resize that comes earlier finds m_tableView null
    // and does nothing.
    view->onResize = [this](int W, int H) {
        if (m_tableView)
            m_tableView->setGeometry(0, 0, W, H);
    };
    return view;
}

void AP_ORGControllerTableViewController::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    setTitle(QStringLiteral("选择成本中心"));
    navigationItem().setLeftBarButtonItem(
        platform::BarButtonItem::withImage(QStringLiteral("ico_left_white_max"), [this] { pop(); }));
    m_tableView = new platform::TableView(platform::TableView::Style::Plain, view());
    m_tableView->setBackgroundColor(Grey);
    m_tableView->setTableFooterView(new QWidget);
    m_tableView->tableFooterView()->setFixedHeight(0);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Sized here as well as in onResize, since the view may have had its last resize before the
    // table existed.
    m_tableView->setGeometry(view()->rect());
    m_tableView->reloadData();
    m_fold = 1;
    load();
}

// Fills the two arrays once the reply is read. A failed read changes nothing, so the table keeps
// its bare header and no rows.
void AP_ORGControllerTableViewController::load()
{
    pickers::getCostCenterData(this, ui::whileLoading([this](const net::Reply &reply) {
                                   if (const auto read = pickers::readCostCentres(reply); read.succeeded()) {
                                       for (const AP_SysModel &costCentre : net::recordsFrom<AP_SysModel>(read.data)) {
                                           // A parent id of "-1" marks a top-level cost centre. A
                                           // record with CC_PID "12" goes to twoArray however deep
                                           // it lies, as the rows are a flat list.
                                           if (costCentre.CC_PID == QLatin1String("-1"))
                                               oneArray.append(costCentre);
                                           else
                                               twoArray.append(costCentre);
                                       }
                                       // dataArray is a separate list, so fold can empty it and
                                       // later refill it from twoArray without another request.
                                       dataArray = twoArray;
                                       m_tableView->reloadData();
                                   }
                               }));
}

qreal AP_ORGControllerTableViewController::headerHeight() const
{
    // Scales 44 points on a 667-point screen: a 736-point screen gives about 48.57, which
    // viewForHeaderInSection cuts to 48 for the widgets.
    return 44.0 / 667 * platform::Screen::height();
}

int AP_ORGControllerTableViewController::numberOfRowsInSection(platform::TableView *, int)
{
    return int(dataArray.size());
}

platform::TableViewCell *AP_ORGControllerTableViewController::cellForRowAtIndexPath(
    platform::TableView *, const platform::IndexPath &indexPath)
{
    auto *cell = new OrgTableViewCell(platform::TableViewCell::Style::Default,
                                      QStringLiteral("AP_ORGControllerTableViewController"));
    // value() gives a default-built record for a row outside the list, where operator[] would need
    // a valid index.
    const QString name = dataArray.value(indexPath.row).CC_NAME;
    cell->leftLabelTitle()->setText(name);
    // The current choice is matched by name, not by identifier. Qt treats a null string as equal
    // to an empty one, so without the isNull test a record with no name would look chosen while
    // seleStr is unset.
    cell->seleImageView()->setImageNamed(seleStr == name && !name.isNull() ? QStringLiteral("icon_radio_checked")
                                                                           : QStringLiteral("icon_radio_unchecked"));
    return cell;
}

qreal AP_ORGControllerTableViewController::heightForHeaderInSection(platform::TableView *, int)
{
    // As high as the head it holds (44 on a 667-point screen), so no row covers the head.
    return headerHeight();
}

QWidget *AP_ORGControllerTableViewController::viewForHeaderInSection(platform::TableView *, int)
{
    const int SW = platform::Screen::width();
    auto *header = new platform::ColorView(Grey);
    // The strip gets its full size even when there is no top-level record to put in it, which is
    // also the state before the reply arrives.
    header->resize(m_tableView ? m_tableView->width() : SW, int(headerHeight()));
    if (oneArray.isEmpty())
        return header;
    const AP_SysModel &top = oneArray.first();
    // Read before headerbtn is pointed at the new button. If the old header is already gone, the
    // QPointer is null and m_fold alone decides the state.
    const bool wasSelected = headerbtn && headerbtn->isSelected();
    headerbtn = new ui::Button(header);
    headerbtn->setGeometry(15, 0, 100, int(headerHeight()));
    headerbtn->setTitle(top.CC_NAME);
    headerbtn->setTitleColor(ui::colorWithHexString(QStringLiteral("#333333")));
    headerbtn->setFont(platform::Fonts::system(14.0 / 375 * SW));
    headerbtn->setContentHorizontalAlignment(Qt::AlignLeft);
    headerbtn->setSelected(wasSelected || m_fold == 2);
    headerbtn->setImage(platform::Images::named(headerbtn->isSelected() ? QStringLiteral("icon_zhedie")
                                                                        : QStringLiteral("icon_zhankai")));
    connect(headerbtn, &QPushButton::clicked, this, [this] { fold(); });
    // The 20-wide radio starts 35 from the right edge, leaving a margin of 15: in a header 375
    // wide it spans 340 to 360.
    m_headerRadio = ui::UIButtonAP::initWithFrame(
        QRect(header->width() - 35, 12, 20, 20), QString(), QStringLiteral("#333333"), 14.0 / 375 * SW,
        QStringLiteral("icon_radio_checked"), QStringLiteral("icon_radio_unchecked"), header);
    // The header's radio also compares names, so it is checked when seleStr holds the top-level
    // cost centre's name.
    m_headerRadio->setImage(platform::Images::named(seleStr == top.CC_NAME ? QStringLiteral("icon_radio_checked")
                                                                           : QStringLiteral("icon_radio_unchecked")));
    connect(m_headerRadio, &QPushButton::clicked, this, [this] { chooseHeader(); });
    return header;
}

// Switches between the two states by changing dataArray only. From 1, the rows are emptied and
// m_fold becomes 2; from 2, they are copied back from twoArray and m_fold becomes 1. The reload is
// queued because this runs inside the click of a button that the reload replaces; the button must
// outlive its own signal.
void AP_ORGControllerTableViewController::fold()
{
    dataArray.clear();
    if (m_fold == 2) {
        dataArray = twoArray;
        m_fold = 1;
    } else {
        m_fold = 2;
    }
    if (headerbtn) {
        headerbtn->setSelected(m_fold == 2);
        headerbtn->setImage(
            platform::Images::named(m_fold == 2 ? QStringLiteral("icon_zhedie") : QStringLiteral("icon_zhankai")));
    }
    // The header (and the fold button in it) is made again on reload.
    QMetaObject::invokeMethod(
        this, [this] { m_tableView->reloadData(); }, Qt::QueuedConnection);
}

// Chooses the top-level cost centre in the header. The radio is flipped first only for show, as
// choose closes the page straight after.
void AP_ORGControllerTableViewController::chooseHeader()
{
    if (oneArray.isEmpty())
        return;
    if (m_headerRadio)
        m_headerRadio->setSelected(!m_headerRadio->isSelected());
    choose(oneArray.first());
}

// The common end of both ways to choose. The signal goes out before the pop, so the receiver has
// the name and identifier while the picker is still in place.
void AP_ORGControllerTableViewController::choose(const AP_SysModel &costCentre)
{
    emit block(costCentre.CC_NAME, costCentre.CC_ID);
    pop();
}

void AP_ORGControllerTableViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                                  const platform::IndexPath &indexPath)
{
    // qobject_cast yields null for a null cell or one of another class, so the image is touched
    // only on a row of this picker's own kind.
    if (auto *cell = qobject_cast<OrgTableViewCell *>(tableView->cellForRowAtIndexPath(indexPath)))
        cell->seleImageView()->setImageNamed(QStringLiteral("icon_radio_checked"));
    // The rows shown are the non-top-level cost centres.
    if (indexPath.row >= 0 && indexPath.row < twoArray.size())
        choose(twoArray[indexPath.row]);
}

void AP_ORGControllerTableViewController::didDeselectRowAtIndexPath(platform::TableView *tableView,
                                                                    const platform::IndexPath &indexPath)
{
    if (auto *cell = qobject_cast<OrgTableViewCell *>(tableView->cellForRowAtIndexPath(indexPath)))
        cell->seleImageView()->setImageNamed(QStringLiteral("icon_radio_unchecked"));
}

void AP_ORGControllerTableViewController::pop()
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
