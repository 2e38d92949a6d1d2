/*
 * Coordinates the order fill-in page: it owns the table, the footer with total and next button,
 * and the helpers that do the work. FillInSetup loads the data and holds the form, ApproverLevels
 * loads the approver lists, FillInActions handles taps, FillInRows draws rows and FillInSubmission
 * sends the order. Their signals and callbacks come back here and end in a table reload, a new
 * total, an alert or the next page. Section and row counts come from the shared form, so a change
 * to the form shows once the table reloads.
 */
#include "AP_FillInTheOrderTableViewController.h"

#include "AP_MakeSureOrderViewController.h"
#include "FillInActions.h"
#include "FillInRows.h"
#include "FillInSetup.h"
#include "FillInSubmission.h"
#include "platform/Alert.h"

#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/LoadingScope.h"
#include "ui/UIViewGeometry.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString DataError = QStringLiteral("数据异常，请稍后重试");

} // namespace

AP_FillInTheOrderTableViewController::AP_FillInTheOrderTableViewController(QObject *parent)
    : NoNavViewController(parent)
{
    // The order matters: the set-up and its form are handed to the helpers below, and the
    // submission and the rows also need the levels or the actions made before them.
    m_setup = new FillInSetup(this);
    m_levels = new ApproverLevels(ApproverLevels::Profile::Flight, m_setup->form(), this);
    m_actions = new FillInActions(m_setup, m_levels, this);
    m_submission = new FillInSubmission(m_setup, m_levels, this);
    m_rows = std::make_unique<FillInRows>(m_setup, m_actions, this);
    // The set-up department's approvers are the chain's fifth step.
    m_setup->loadApprovers = [this](const QString &department) {
        // Worked out before each request instead of once, because the answer depends on
        // mainDataArray, which the set-up fills later.
        m_levels->setApprovalRequired(approvalRequired());
        m_levels->HTTPhierarchy(department);
    };
    connect(m_levels, &ApproverLevels::changed, this, &AP_FillInTheOrderTableViewController::reloadTable);
    connect(m_levels, &ApproverLevels::loaded, this, &AP_FillInTheOrderTableViewController::approversLoaded);
    connect(m_levels, &ApproverLevels::approvalSectionNeeded, this,
            &AP_FillInTheOrderTableViewController::revealApprovalSection);
    connect(m_actions, &FillInActions::travellersChanged, this,
            &AP_FillInTheOrderTableViewController::afterTravellerChange);
    connect(m_actions, &FillInActions::departmentChosen, this,
            [this](const QVariantMap &department) { departmentChosen(department); });
    connect(m_actions, &FillInActions::totalChanged, this, &AP_FillInTheOrderTableViewController::setTotalText);
    // A change of value passes through formChanged, which may leave the table alone; a change of
    // sections below reloads it without that filter.
    connect(m_setup->form(), &booking::OrderForm::changed, this, &AP_FillInTheOrderTableViewController::formChanged);
    connect(m_setup->form(), &booking::OrderForm::sectionsChanged, this,
            &AP_FillInTheOrderTableViewController::reloadTable);
}

// Defined here, where FillInRows and LoadingScope are complete types, so that the owning pointers
// can delete them.
AP_FillInTheOrderTableViewController::~AP_FillInTheOrderTableViewController() = default;

void AP_FillInTheOrderTableViewController::formChanged(booking::Kind kind)
{
    // The two text fields are typed in place; drawing their rows again would take the field away.
    if (kind == booking::Kind::Contact || kind == booking::Kind::AuthorisationNumber)
        return;
    reloadTable();
}

void AP_FillInTheOrderTableViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, QColor(0xeb, 0xeb, 0xeb));
    view()->setPalette(palette);
    m_tableView = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_tableView->setSeparatorInset(QMargins(20, 0, 20, 0));
    m_tableView->setBackgroundColor(QColor(0xeb, 0xeb, 0xeb));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The actions get the table as soon as it exists, before the set-up can fill any rows.
    m_actions->setTable(m_tableView);
    setNavControllerTitleLeftTitlr();
    m_backImage = new platform::ImageView(view());
    m_backImage->setImageNamed(QStringLiteral("noinformation"));
    m_backImage->setContentMode(platform::ImageView::ScaleAspectFit);
    m_backImage->hide();
    // Has to follow the building steps above: layout uses the table, footer, total, button and
    // picture without testing them for null.
    layout(platform::Screen::width(), platform::Screen::height());

    // The overlay the cabin list put up stays on over this page's first load.
    m_loading = std::make_unique<ui::LoadingScope>();
    // The outcome travels as an int, and setUpFinished casts it back to the same enum.
    m_setup->start([this](FillInSetup::Outcome outcome) { setUpFinished(int(outcome)); });
    // Read after start has been called. The overlay is released here too, so a blank page does not
    // wait for setUpFinished to lift it.
    if (m_setup->Right_ID.isEmpty()) {
        // Not signed in: the page stays blank.
        m_loading.reset();
        m_tableView->hide();
        m_footerView->hide();
    }
}

void AP_FillInTheOrderTableViewController::setNavControllerTitleLeftTitlr()
{
    setTitle(QStringLiteral("4/6 填写订单"));
    // A first back button for the time of loading; setUpFinished replaces it with one that carries
    // the set-up's image once the form has sections.
    navigationItem().setLeftBarButtonItem(backItem([this] { buttonOF(); }, this));
    m_footerView = new QWidget(view());
    m_footerView->setObjectName(QStringLiteral("footerView"));
    m_footerView->setAttribute(Qt::WA_StyledBackground, true);
    m_footerView->setStyleSheet(QStringLiteral("#footerView { background: #f9f9f9; border-top: 1px solid #d0d0d0; }"));
    const int W = platform::Screen::width();
    m_totalAmount = new QLabel(m_footerView);
    m_totalAmount->setAlignment(Qt::AlignCenter);
    // The font grows with the screen in whole pixels: 20 at a width of 375, 22 at 414 and 17 at
    // 320.
    m_totalAmount->setStyleSheet(QStringLiteral("color: #ff9500; font-size: %1px;").arg(W * 20 / 375));
    m_next = new QPushButton(QStringLiteral("下一步"), m_footerView);
    m_next->setStyleSheet(QStringLiteral("QPushButton { background: #079ceb; color: #FFFFFF; border: none; "
                                         "font-size: %1px; } QPushButton:disabled { background: #8fcdf0; }")
                              .arg(W * 20 / 375));
    // Like a phone's button it takes no focus: a tap leaves the field being typed in to nextController.
    m_next->setFocusPolicy(Qt::NoFocus);
    connect(m_next, &QPushButton::clicked, this, [this] { nextController(); });
}

void AP_FillInTheOrderTableViewController::layout(int W, int H)
{
    const int bar = 48;
    // On a screen of 375 by 667 the table is 554 high and the footer runs from 555 to 603. The
    // total gets 225 of the width and the button the other 150; subtracting instead of taking 4/10
    // leaves no gap from rounding.
    m_tableView->setGeometry(0, 0, W, H - 49 - 64);
    m_footerView->setGeometry(0, H - bar - 64, W, bar);
    m_totalAmount->setGeometry(0, 0, W * 6 / 10, bar);
    m_next->setGeometry(W * 6 / 10, 0, W - W * 6 / 10, bar);
    m_backImage->setGeometry((W - 200) / 2, (H - 64 - 200) / 2 - 64, 200, 200);
}

// ---------------------------------------------------------------- set-up

void AP_FillInTheOrderTableViewController::setUpFinished(int outcome)
{
    // Released before the outcome is looked at, so success and both failures lift the overlay.
    m_loading.reset();
    // Depends on the form and not on the outcome: a set-up that failed after the form got its
    // sections still shows its total and back image.
    if (m_setup->form()->sectionCount() > 0) {
        setTotalText(m_setup->totalText());
        navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withImage(
            m_setup->backImage(), [this] { buttonOF(); }, this));
    }
    switch (FillInSetup::Outcome(outcome)) {
    case FillInSetup::Outcome::Ready:
        m_backImage->hide();
        m_tableView->show();
        m_tableView->reloadData();
        break;
    // A plain failure swaps the table for the picture and keeps the footer; the other failure also
    // hides the footer and shows an alert.
    case FillInSetup::Outcome::Failed:
        showFailedLook(false);
        break;
    case FillInSetup::Outcome::FailedWithAlert:
        showFailedLook(true);
        setAlertController(DataError);
        break;
    }
}

void AP_FillInTheOrderTableViewController::showFailedLook(bool hideBar)
{
    m_backImage->show();
    // The picture shares its parent with the table and footer, so it is brought to the front.
    m_backImage->raise();
    m_tableView->hide();
    if (hideBar)
        m_footerView->hide();
}

// ---------------------------------------------------------------- approvers

bool AP_FillInTheOrderTableViewController::approvalRequired() const
{
    // The empty test must come before first(), which may not be called on an empty list. A private
    // trip needs no approval whatever its entries say, and otherwise the first entry alone
    // decides.
    return !m_setup->privateTrip() && !m_setup->mainDataArray.isEmpty()
        && m_setup->mainDataArray.first().needsApproval();
}

void AP_FillInTheOrderTableViewController::approversLoaded(bool afterChoice, bool failed)
{
    // A load that belongs to the set-up chain is passed back to it, failure included. A load after
    // a department choice is handled here, where success needs nothing more.
    if (!afterChoice) {
        m_setup->approversLoaded(failed);
        return;
    }
    // The form stays as filled in; the emptied level lists stop the submission.
    if (failed)
        setAlertController(DataError);
}

void AP_FillInTheOrderTableViewController::revealApprovalSection()
{
    const int section = m_setup->form()->sectionOf(booking::Kind::Department);
    // The signal is connected in the constructor, so it can arrive before viewDidLoad has made the
    // table. A negative section means there is no row to scroll to.
    if (m_tableView && section >= 0)
        m_tableView->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, true);
}

void AP_FillInTheOrderTableViewController::departmentChosen(const QVariantMap &department)
{
    // The form gets the new id and the levels their approval flag before the approvers are
    // requested, so the request starts from the new state.
    m_setup->form()->setDepartmentId(department.value(QStringLiteral("ORG_ID")).toString());
    m_levels->setApprovalRequired(approvalRequired());
    m_levels->HTTPhierarchyPOP(department, m_setup->form()->sectionOf(booking::Kind::Department));
}

void AP_FillInTheOrderTableViewController::afterTravellerChange()
{
    const QList<QVariantMap> travellers = m_setup->travellers();
    // With the last traveller gone there is nobody to look up, and the department stays as it was.
    if (travellers.isEmpty())
        return;
    // The set-up is the page's: its answers never outlive the page.
    m_setup->userRight_User_Seat([this](bool sectionAdded) {
        if (sectionAdded)
            reloadTable();
    });
    // The first traveller in the list sets the department: with A and then B on the order, A's
    // userID is looked up, so removing A makes B's department count.
    m_setup->approvalUser_ID(travellers.first().value(QStringLiteral("userID")).toString(),
                             [this](const QVariantMap &department, bool answered) {
                                 // An unanswered look-up leaves no overlay of this page up.
                                 if (!answered)
                                     m_loading.reset();
                                 // Runs for an unanswered look-up too, with the map that came
                                 // along; a map without ORG_ID clears the form's department id.
                                 departmentChosen(department);
                             });
}

// ---------------------------------------------------------------- alerts and "下一步"

void AP_FillInTheOrderTableViewController::examination(const QString &message, int section)
{
    platform::Alert::show(message, QString(), {});
    // A negative section marks a message that belongs to no part of the form, so the alert is all
    // that happens.
    if (section < 0 || !m_tableView)
        return;
    if (m_tableView->numberOfSections() > 1)
        m_tableView->reloadSections({1});
    // Of five sections, a gap in section 3 selects its first row and brings it to the top.
    // Sections 0 and 1 are not scrolled to, and a section without rows is passed over because it
    // has no row 0.
    if (section >= 2 && section < m_tableView->numberOfSections() && m_tableView->numberOfRowsInSection(section) > 0)
        m_tableView->selectRowAtIndexPath({section, 0}, true, platform::TableView::ScrollPosition::Top);
}

void AP_FillInTheOrderTableViewController::setAlertController(const QString &message)
{
    platform::Alert::show(message, QString(), {});
}

void AP_FillInTheOrderTableViewController::nextController()
{
    if (m_submitting)
        return;
    // What is still being typed counts.
    m_actions->hideKeyBoard();
    // Both locks are set before submit is called. If the answer came before submit returned,
    // setting them afterwards would leave the page locked.
    m_submitting = true;
    m_next->setEnabled(false);
    // The submission is the page's: its answer never outlives the page.
    m_submission->submit([this](const FillInSubmission::Outcome &outcome) {
        m_submitting = false;
        // Without an order set-up there is nothing to send, now or later.
        if (outcome.disablesSubmit)
            return;
        // The button works again before the outcome is handled, so the traveller can fill a gap or
        // retry after a failure.
        if (m_next)
            m_next->setEnabled(true);
        switch (outcome.kind) {
        case FillInSubmission::Outcome::Kind::Gap:
            examination(outcome.message, outcome.section);
            break;
        case FillInSubmission::Outcome::Kind::Failed:
            setAlertController(outcome.message);
            break;
        case FillInSubmission::Outcome::Kind::Added: {
            // Made without a parent and given its data before it is pushed. With no navigation
            // controller to push it on, nothing would own it, so it is deleted.
            auto *confirm = new AP_MakeSureOrderViewController;
            confirm->setIs_Show_BX(m_setup->Is_Show_BX);
            confirm->setIsShowArray(m_setup->mainDataArray);
            confirm->setShowWriteArray(m_setup->showWriteArray);
            if (platform::NavigationController *navigation = navigationController())
                navigation->pushViewController(confirm, true);
            else
                delete confirm;
            break;
        }
        }
    });
}

void AP_FillInTheOrderTableViewController::reloadTable()
{
    // Signals connected in the constructor can call this before the table exists; the first load
    // then draws the current form anyway.
    if (m_tableView)
        m_tableView->reloadData();
}

void AP_FillInTheOrderTableViewController::setTotalText(const QString &text)
{
    // Kept apart from the label, so totalText answers even while there is no label to read.
    m_totalText = text;
    if (m_totalAmount)
        m_totalAmount->setText(text);
}

QString AP_FillInTheOrderTableViewController::totalText() const
{
    return m_totalText;
}

// ---------------------------------------------------------------- table

int AP_FillInTheOrderTableViewController::numberOfSections(platform::TableView *)
{
    // Counts come from the form while cells, heights and headers come from m_rows. Both work on
    // the same set-up, so a new kind of section has to be known to both.
    return m_setup->form()->sectionCount();
}

int AP_FillInTheOrderTableViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    return m_setup->form()->rowCount(section);
}

platform::TableViewCell *AP_FillInTheOrderTableViewController::cellForRowAtIndexPath(
    platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    return m_rows->cell(tableView, indexPath);
}

qreal AP_FillInTheOrderTableViewController::heightForRowAtIndexPath(platform::TableView *,
                                                                    const platform::IndexPath &indexPath)
{
    return m_rows->rowHeight(indexPath);
}

qreal AP_FillInTheOrderTableViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    return m_rows->headerHeight(section);
}

qreal AP_FillInTheOrderTableViewController::heightForFooterInSection(platform::TableView *, int section)
{
    return m_rows->footerHeight(section);
}

QWidget *AP_FillInTheOrderTableViewController::viewForHeaderInSection(platform::TableView *, int section)
{
    return m_rows->headerView(section);
}

void AP_FillInTheOrderTableViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                                   const platform::IndexPath &indexPath)
{
    // The highlight is removed first, because the action may reload the table or change its rows.
    tableView->deselectRowAtIndexPath(indexPath);
    m_actions->didSelectRow(indexPath);
}
