/*
 * Collects what a train order needs and stores it on the server for the confirmation page. The
 * data lives in m_fill and its form; this class wires their signals to redraws, answers the table
 * from them and opens the pickers and editors, whose results go back into the same model. Loading
 * runs in steps: start the model, request the order data, then ask for the cost centre and the
 * approvers with identifiers from that reply. The next button checks for gaps, stores the order
 * and opens the confirmation page only if storing succeeded.
 */
#include "fillInTrain_OrderViewController.h"

#include "TrainListQuery.h"
#include "TrainOrderBar.h"
#include "TrainSearchForm.h"
#include "TrainTravellerHeaderView.h"
#include "confirmTrainOrderViewController.h"
#include "train_OrderOneTableViewCell.h"
#include "train_OrderTwoTableViewCell.h"

#include "booking/FormCells.h"
#include "pickers/ApproverLevels.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "travellers/AP_UserControllerViewController.h"
#include "travellers/AP_User_NameTableViewController.h"
#include "ui/LoadingScope.h"
#include "ui/TableViewPop.h"
#include "ui/UIViewGeometry.h"
#include "ui/writeViewController.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

namespace {

using booking::Kind;

// Multiplied by the screen height less 64, which makes 44 on a 667-high screen.
constexpr qreal HeaderFactor = 0.07296849087893864; // 44 / 603

booking::FormLook look()
{
    booking::FormLook look;
    look.font = platform::Fonts::system(14);
    look.highlights = true;
    look.namedByTitle = true;
    look.travellers = booking::FormLook::Travellers::Train;
    return look;
}

} // namespace

// m_fill has to be initialised first, because the other two take its form. C++ follows the order
// of declaration in the class, not of this list, so the members must stay declared in that order.
fillInTrain_OrderViewController::fillInTrain_OrderViewController(QObject *parent)
    : NoNavViewController(parent)
    , m_fill(new train::TrainFillIn(this))
    , m_levels(new ApproverLevels(ApproverLevels::Profile::Train, m_fill->form(), this))
    , m_cells(new booking::FormCells(m_fill->form(), look(), this))
{
    connect(m_levels, &ApproverLevels::changed, this, &fillInTrain_OrderViewController::reloadTable);
    connect(m_fill->form(), &booking::OrderForm::sectionsChanged, this, &fillInTrain_OrderViewController::reloadTable);
    connect(m_fill->form(), &booking::OrderForm::changed, this, [this](Kind kind) {
        // The contact field is typed in place: drawing its row again would take it away.
        if (kind != Kind::Contact)
            reloadTable();
    });
    // The row only reports the deletion; the form removes the traveller, and the table follows
    // through the form's own signals.
    connect(m_cells, &booking::FormCells::travellerDeleted, m_fill->form(), &booking::OrderForm::removeTraveller);
    // The total can change before the bar exists. Such a text is skipped here, and bottmContrlUI
    // picks up the current one.
    connect(m_fill, &train::TrainFillIn::totalChanged, this, [this](const QString &text) {
        if (m_amount)
            m_amount->setText(text);
    });
}

void fillInTrain_OrderViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("填写订单"));
    // Must precede the request, which reads "CODE" from the parameters held by m_fill.
    m_fill->start(m_train_fillStr, train::TrainListQuery::savedCode(), train::TrainSearchForm::savedBusiness());
    httpRequestTrainFill_Date();
    bottmContrlUI();
    m_today = platform::Clock::today();
}

void fillInTrain_OrderViewController::httpRequestTrainFill_Date()
{
    train::orderData(m_train_fillStr, m_fill->params().value("CODE").toString(), this,
                     ui::whileLoading([this](const net::Reply &reply) {
                         // The result is handed over whole, whether or not the read succeeded; the
                         // redraw and the follow-up requests run in both cases.
                         m_fill->apply(train::readOrderData(reply));
                         reloadTable();
                         // Comes after apply(), since it uses the booker and the department held
                         // by m_fill.
                         afterTrainReply();
                     }));
}

void fillInTrain_OrderViewController::afterTrainReply()
{
    // Copied into the handler, so the reply is matched against the booker known when the request
    // was sent.
    const QString bookerId = m_fill->booker().User_ID;
    train::passengers(this, [this, bookerId](const net::Reply &reply) {
        // If the cost centre can't be read, nothing is applied and no message appears; the form
        // keeps what it had.
        if (const auto centre = train::readCostCentre(reply, bookerId); centre.succeeded())
            m_fill->applyCostCentre(centre.data);
    });
    // Doesn't wait for the passenger reply above, so the two answers may arrive in either order.
    // The levels announce themselves through changed, which redraws the table.
    m_levels->checkPerson_HttpData(m_fill->departmentId());
}

void fillInTrain_OrderViewController::bottmContrlUI()
{
    m_table = TrainOrderBar::orderTable(view(), this, this);
    auto *bar = new TrainOrderBar(QStringLiteral("下一步"), view());
    m_amount = bar->amount_Label;
    // Shows the total as it stands now, as totalChanged only reports later changes.
    m_amount->setText(m_fill->totalText());
    m_next = bar->next_Btn;
    connect(m_next, &QPushButton::clicked, this, &fillInTrain_OrderViewController::NextAct);
}

void fillInTrain_OrderViewController::reloadTable()
{
    // Signals and replies can arrive before bottmContrlUI has made the table.
    if (m_table)
        m_table->reloadData();
}

booking::Kind fillInTrain_OrderViewController::kindAt(int section) const
{
    const booking::FormSection *shown = m_fill->form()->section(section);
    // An index the form doesn't have counts as Message, which gives a plain 44-high row and 2.5
    // margins.
    return shown ? shown->kind : Kind::Message;
}

// ---------------------------------------------------------------- table

int fillInTrain_OrderViewController::numberOfSections(platform::TableView *)
{
    return m_fill->sectionsShown();
}

int fillInTrain_OrderViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    return m_fill->form()->rowCount(section);
}

qreal fillInTrain_OrderViewController::heightForRowAtIndexPath(platform::TableView *,
                                                               const platform::IndexPath &indexPath)
{
    switch (kindAt(indexPath.section)) {
    case Kind::Train:
        return 108;
    case Kind::Seat:
        // All seats share a single row, at 44 for each seat: three seats make 132, and an empty
        // list makes 0.
        return 44.0 * m_fill->seats().size();
    case Kind::Traveller:
        return 70;
    default:
        return 44;
    }
}

qreal fillInTrain_OrderViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    const Kind kind = kindAt(section);
    if (kind == Kind::Train)
        return 0.1;
    if (kind == Kind::Traveller || kind == Kind::Department)
        return (platform::Screen::height() - 64) * HeaderFactor;
    return 2.5;
}

qreal fillInTrain_OrderViewController::heightForFooterInSection(platform::TableView *, int section)
{
    const Kind kind = kindAt(section);
    return kind == Kind::Seat || kind == Kind::Contact ? 5 : 2.5;
}

QWidget *fillInTrain_OrderViewController::viewForHeaderInSection(platform::TableView *tableView, int section)
{
    const Kind kind = kindAt(section);
    if (kind == Kind::Department)
        return ui::header();
    if (kind != Kind::Traveller)
        return nullptr;
    // Built anew at each request with the current number of travellers, so the count follows the
    // form after a reload. The true argument goes with the connection below, which opens the
    // traveller picker.
    auto *header =
        new TrainTravellerHeaderView(int(m_fill->form()->travellers().size()), tableView->viewport()->width(), true);
    connect(header, &TrainTravellerHeaderView::addUserName, this, &fillInTrain_OrderViewController::addUserName);
    return header;
}

platform::TableViewCell *fillInTrain_OrderViewController::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                                const platform::IndexPath &indexPath)
{
    switch (kindAt(indexPath.section)) {
    case Kind::Train:
        return train_OrderOneTableViewCell::journeyRow(tableView, m_fill->journey(), m_today, this);
    case Kind::Seat: {
        // Built for one list and one choice: a new row each time.
        auto *cell = new train_OrderTwoTableViewCell(m_fill->seats(), m_fill->chosenSeat(), QStringLiteral("seat"));
        // The choice goes straight into m_fill; the cell is not asked for it again.
        connect(cell, &train_OrderTwoTableViewCell::seleSeat, m_fill, &train::TrainFillIn::chooseSeat);
        return cell;
    }
    default:
        // The other kinds are drawn by the shared form cells from the same form, which is why
        // edits there need no copying back here.
        return m_cells->cell(tableView, indexPath);
    }
}

void fillInTrain_OrderViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                              const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    switch (kindAt(indexPath.section)) {
    case Kind::Traveller:
        editTraveller(indexPath.row);
        return;
    case Kind::Department:
        // Row 0 is the department and the rows below it are approvers, so row 1 opens the choice
        // for the first of them.
        if (indexPath.row == 0)
            m_levels->openDepartmentPicker(indexPath.section, navigationController());
        else
            m_levels->chooseApproverForRow(indexPath.section, indexPath.row);
        return;
    case Kind::OrderRemark:
    case Kind::Message:
        openRemark(kindAt(indexPath.section));
        return;
    case Kind::Payment:
        openPayment();
        return;
    // Train, seat and contact rows have no action of their own here; seats are chosen inside their
    // cell.
    default:
        return;
    }
}

// ---------------------------------------------------------------- choices

void fillInTrain_OrderViewController::openRemark(booking::Kind kind)
{
    const booking::FormRow *row = m_fill->form()->row(kind);
    // Does nothing if the form has no row of this kind or the page is in no navigation stack.
    if (!row || !navigationController())
        return;
    auto *editor = new writeViewController;
    editor->titleStr = row->title;
    // The editor starts from the text the row shows now.
    editor->seleString = row->shown();
    // The kind is captured by value and decides where the text goes: OrderRemark to the provider,
    // otherwise to the approver. didSelectRowAtIndexPath passes only OrderRemark and Message, so
    // the else branch means Message.
    connect(editor, &writeViewController::writeBlock, this, [this, kind](const QString &text) {
        if (kind == Kind::OrderRemark)
            m_fill->setProviderRemark(text);
        else
            m_fill->setApproverRemark(text);
    });
    navigationController()->pushViewController(editor, true);
}

void fillInTrain_OrderViewController::openPayment()
{
    TableViewPop *pop = TableViewPop::popView();
    pop->titleLabel()->setText(QStringLiteral("请选择支付方式"));
    pop->setDataSource(m_fill->payNames());
    // Passes the current payment name along, so the list knows what is chosen already.
    pop->setSeleString(m_fill->paymentName());
    connect(pop, &TableViewPop::popSelectedBlock, m_fill, &train::TrainFillIn::choosePayment);
}

void fillInTrain_OrderViewController::addUserName()
{
    if (!navigationController())
        return;
    auto *picker = new AP_User_NameTableViewController;
    picker->titleName = QStringLiteral("请选择乘车人");
    // The present travellers are handed to the picker as JSON, because its answer replaces the
    // list.
    QJsonArray chosen;
    for (const QVariantMap &entry : m_fill->form()->travellers())
        chosen.append(QJsonObject::fromVariantMap(entry));
    picker->mainUserArray = chosen;
    picker->array.clear();
    connect(picker, &AP_User_NameTableViewController::block, this, [this](const QJsonArray &list) {
        QList<QVariantMap> travellers;
        for (const QJsonValue &entry : list)
            travellers.append(entry.toObject().toVariantMap());
        // Sets the whole list and doesn't append: if two travellers went in and the picker returns
        // one, one remains.
        m_fill->form()->setTravellers(travellers);
    });
    navigationController()->pushViewController(picker, true);
}

void fillInTrain_OrderViewController::editTraveller(int row)
{
    // Guards the index used on the traveller list below, so a row past its end opens nothing.
    if (!navigationController() || row < 0 || row >= m_fill->form()->travellers().size())
        return;
    auto *editor = new AP_UserControllerViewController;
    // A page without a title reads as broken; the flight page's wording, for trains.
    editor->titleName = QStringLiteral("请修改乘车人信息");
    editor->isType = m_fill->business() ? QStringLiteral("因公") : QStringLiteral("因私");
    editor->userDict = QJsonObject::fromVariantMap(m_fill->form()->travellers()[row]);
    editor->showMoreDataStr = QStringLiteral("Allow");
    // The row is remembered, and the edited record overwrites the traveller at that position. The
    // first argument, a list, is not used.
    connect(editor, &AP_UserControllerViewController::block_User, this,
            [this, row](const QList<QJsonObject> &, const QJsonObject &result) {
                m_fill->form()->setTraveller(row, result.toVariantMap());
            });
    navigationController()->pushViewController(editor, true);
}

// ---------------------------------------------------------------- "下一步"

void fillInTrain_OrderViewController::NextAct()
{
    // Covers calls that don't come from a click, which a disabled button would not stop.
    if (!m_next || !m_next->isEnabled())
        return;
    // A phone still being typed counts.
    if (auto *field = qobject_cast<platform::TextField *>(QApplication::focusWidget()))
        field->resignFirstResponder();
    // Has to come before firstGap, so that the check sees the current state of the approver choice
    // and not that of an earlier tap.
    m_fill->setApproverStop(m_levels->orgArrayForOrder(true).stop);
    // Only the first gap is reported, so a form with two gaps takes two taps to show both. The
    // button has not been disabled yet and needs no restoring.
    if (const auto gap = m_fill->firstGap()) {
        platform::Alert::show(*gap, QString(), {QStringLiteral("确定")});
        return;
    }
    const bool business = m_fill->business();
    // One value feeds both arguments: an order on business asks for the approver list with true,
    // true, a private one with false, false.
    const QJsonObject params = m_fill->cacheParams(m_levels->orgArrayForOrder(business, business).list);
    // One request per tap: the button waits for the outcome.
    m_next->setEnabled(false);
    train::addCache(params, this, [this](const net::Reply &reply) {
        // Enabled again before the result is read, so the user can retry after a failure or come
        // back and store a changed order.
        if (m_next)
            m_next->setEnabled(true);
        const auto kept = train::readAddCache(reply);
        if (!kept.succeeded()) {
            platform::Alert::show(kept.message, QString(), {QStringLiteral("确定")});
            return;
        }
        // The new page gets no data from here. It reads the saved search code and fetches the
        // stored order itself, so it may open only after storing has succeeded.
        if (navigationController())
            navigationController()->pushViewController(new confirmTrainOrderViewController, true);
    });
}
