/*
 * Runs the hotel order page from loading to the confirm page. The set-up owns the form and the
 * loaded record; the table, approver levels and submission all work on that same form, so an edit
 * goes into the form and its signals redraw the table. viewDidLoad() builds the views, lets the
 * subclass hand in its inputs and then starts loading, and loaded() shows either the form or the
 * no-data picture. Row taps open a sheet or another page whose answer is written back into the
 * set-up or form. "下一步" submits the form, and a cached order leads to the confirm page.
 */
#include "HotelFillInPage.h"

#include "ArrivalChooser.h"
#include "DBController.h"
#include "DetailsOfChargesView.h"
#include "FillHeaderView.h"
#include "HotelFillInOpeners.h"
#include "HotelFillInSubmission.h"
#include "HotelFillInTable.h"
#include "LocationController.h"
#include "footPriceBtn.h"

#include "booking/OrderForm.h"
#include "hotel/search/failImage.h"
#include "pickers/ApproverLevels.h"
#include "platform/Alert.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "travellers/AP_User_NameTableViewController.h"
#include "travellers/HotelUserController.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/LoadingScope.h"

#include <QPalette>
#include <QPushButton>

namespace {

using booking::Kind;

const QString DataError = QStringLiteral("数据异常，请稍后重试");

void alert(const QString &title)
{
    platform::Alert::show(title, QString(), {QStringLiteral("确定")});
}

} // namespace

// The levels and the submission are built from m_setup, so it must be declared before both of them
// in the class.
HotelFillInPage::HotelFillInPage(hotel::HotelKind kind, QObject *parent)
    : NoNavViewController(parent)
    , m_kind(kind)
    , m_setup(new HotelFillInSetup(kind, this))
    , m_levels(new ApproverLevels(kind == hotel::HotelKind::Ordinary ? ApproverLevels::Profile::Hotel
                                                                     : ApproverLevels::Profile::AgreementHotel,
                                  m_setup->form(), this))
    , m_submission(new HotelFillInSubmission(m_setup, this))
    , m_arrival(new hotel::fillin::ArrivalChooser(this))
{
    // The set-up asks for approvers through this function and does not know the levels; their
    // answer comes back through approversLoaded().
    m_setup->loadApprovers = [this](const QString &department) { m_levels->HTTPhierarchy(department); };
    // The approvers the submission sends, read from the levels.
    m_submission->approvers = [levels = m_levels](bool needsApproval) {
        const ApproverLevels::OrderApprovers order = levels->orgArrayForOrder(needsApproval);
        return HotelFillInSubmission::Approvers{order.stop, order.list};
    };
    connect(m_levels, &ApproverLevels::loaded, this, &HotelFillInPage::approversLoaded);
    connect(m_arrival, &hotel::fillin::ArrivalChooser::chosen, m_setup, &HotelFillInSetup::setArrival);
}

HotelFillInPage::~HotelFillInPage() = default;

void HotelFillInPage::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("填写订单"));
    // Page background: the base look's #ebebeb, which the page's view fills from its palette.
    header = FillHeaderView::inBand(view(), 110, 105);
    header->hotelName->setText(NAME);
    header->layoutHeader();
    connect(header->details, &QPushButton::clicked, this, &HotelFillInPage::hotelDetails);

    // The table must exist before the connections below, which use it as receiver or context.
    m_table = new HotelFillInTable(m_setup, m_kind == hotel::HotelKind::Agreement, view());
    connect(m_table, &HotelFillInTable::didSelectRow, this, &HotelFillInPage::didSelectRow);
    connect(m_table, &HotelFillInTable::roomBlock, this, &HotelFillInPage::roomCountChosen);
    connect(m_table, &HotelFillInTable::addUserName, this, &HotelFillInPage::addUserName);
    connect(m_levels, &ApproverLevels::changed, m_table, &HotelFillInTable::reload);
    connect(m_setup->form(), &booking::OrderForm::sectionsChanged, m_table, &HotelFillInTable::reload);
    connect(m_setup->form(), &booking::OrderForm::changed, m_table, [this](booking::Kind changed) {
        // The text fields are typed in place: drawing their rows again would take the field away.
        if (changed != Kind::Contact && changed != Kind::AuthorisationNumber)
            m_table->reload();
    });
    connect(m_setup, &HotelFillInSetup::totalChanged, this, &HotelFillInPage::showTotal);
    connect(m_setup, &HotelFillInSetup::guaranteeChanged, m_table, &HotelFillInTable::reload);

    const int W = platform::Screen::width();
    makeFooter(W);
    // Made after the other views and kept hidden; it is needed if loading fails.
    back = failImage::initWith(view());
    back->hide();
    layout(W, platform::Screen::height());
    // The table stays hidden until loaded() reports success, so no empty form is seen meanwhile.
    m_table->view()->hide();

    // The subclass's room and nights must be in the set-up before start(). The overlay is also up
    // first, so an answer given at once would still find it and take it down.
    takeInputs();
    m_loading = std::make_unique<ui::LoadingScope>();
    m_setup->start([this](HotelFillInSetup::Outcome outcome) { loaded(outcome); });
}

// The white bar under the table: the total, opening the breakdown, and "下一步".
void HotelFillInPage::makeFooter(int W)
{
    footerView = new QWidget(view());
    footerView->setObjectName(QStringLiteral("hotelFooter"));
    footerView->setAttribute(Qt::WA_StyledBackground, true);
    footerView->setStyleSheet(QStringLiteral("#hotelFooter { background: white; border-top: 1px solid #ebebeb; }"));
    footerPrice = footPriceBtn::inFooter(footerView);
    next = new QPushButton(QStringLiteral("下一步"), footerView);
    // The button has its own look while disabled, which nextController() uses for the time an
    // order is being sent.
    next->setStyleSheet(QStringLiteral("QPushButton { background: #079ceb; color: #FFFFFF; border: none; "
                                       "font-size: %1px; } QPushButton:disabled { background: #8fcdf0; }")
                            .arg(qRound(W * 0.05333333333333334)));
    // Like a phone's button it takes no focus: a field being typed in ends its editing first.
    next->setFocusPolicy(Qt::NoFocus);
    connect(footerPrice, &QPushButton::clicked, this, &HotelFillInPage::footerPriceImg);
    connect(next, &QPushButton::clicked, this, &HotelFillInPage::nextController);
}

void HotelFillInPage::layout(int W, int H)
{
    const int bar = 48;
    // The table ends where the footer begins. With a height of 667 the table runs from 110 for
    // 445, and the footer starts at 555. Changing the 64 or the bar height in one line alone would
    // open a gap or an overlap. At a width of 375 the next button starts at 225 and takes the
    // remaining 150.
    m_table->view()->setGeometry(0, 110, W, H - 64 - 110 - bar);
    footerView->setGeometry(0, H - 64 - bar, W, bar);
    next->setGeometry(W * 6 / 10, 0, W - W * 6 / 10, bar);
    back->setGeometry(0, 0, W, H);
}

// ---------------------------------------------------------------- loading

void HotelFillInPage::loaded(HotelFillInSetup::Outcome outcome)
{
    // The header is filled whenever a record came, even if the outcome is a failure, and before
    // the outcome is looked at.
    if (m_setup->hasRecord())
        header->fill(*m_setup, NAME, roomName(), bedType());
    if (outcome == HotelFillInSetup::Outcome::Failed) {
        setbackImage();
        return;
    }
    m_loading.reset();
    back->hide();
    m_table->view()->show();
    // The total is written here as well as on totalChanged, so the footer is right even if no
    // change was signalled.
    showTotal();
    m_table->reload();
}

// The end state of a failed load. The overlay goes first, then the picture is fitted to the view's
// present size and raised over the rest. The price and next button are hidden so that the booker
// can't go on without a usable form.
void HotelFillInPage::setbackImage()
{
    m_loading.reset();
    back->setGeometry(view()->rect());
    back->show();
    back->raise();
    m_table->view()->hide();
    footerPrice->hide();
    next->hide();
    // Page background: white behind the picture, filled from the page view's palette.
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view()->setPalette(palette);
}

void HotelFillInPage::showTotal()
{
    // totalChanged is connected before the footer is made, hence the check.
    if (footerPrice)
        footerPrice->price->setText(m_setup->totalLabel);
}

// Toggles the price breakdown. The price button is selected while the panel is closed: a tap
// clears the selection and opens the panel, and the next tap sets it and closes the panel. Without
// a record there is nothing to break down and the tap is ignored.
void HotelFillInPage::footerPriceImg()
{
    if (!m_setup->hasRecord())
        return;
    footerPrice->setSelected(!footerPrice->isSelected());
    if (!priceView) {
        priceView = new DetailsOfChargesView;
        // Every way the panel closes leaves the price ready to open it again.
        connect(priceView, &DetailsOfChargesView::closed, this, [this] {
            if (footerPrice)
                footerPrice->setSelected(true);
        });
    }
    // The common values go in first, then the subclass adds its nights and prices. The panel is
    // filled again on each tap, so a changed room count or total shows, and the list is reloaded
    // last to draw those values.
    priceView->fill(*m_setup);
    fillBreakdown(priceView);
    if (footerPrice->isSelected())
        priceView->close();
    else
        priceView->openAbove(footerView);
    priceView->mainTableView->reloadData();
}

// An open breakdown is closed when the page is left; its closed signal also puts the price button
// back in the state that opens it again.
void HotelFillInPage::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    if (priceView && priceView->isOpen())
        priceView->close();
}

void HotelFillInPage::approversLoaded(bool afterChoice, bool failed)
{
    // Approvers loaded as part of the first loading are reported to the set-up, failure included,
    // with no alert here. Those loaded after the booker picked a department concern this page
    // alone, where only a failure needs a word.
    if (!afterChoice) {
        m_setup->approversLoaded(failed);
        return;
    }
    // The level lists are empty now: "下一步" says so if the booker goes on.
    if (failed)
        alert(DataError);
}

void HotelFillInPage::hotelDetails()
{
    LocationController::open(navigationController(), {X, Y, NAME, GUID}, QStringLiteral("详情"));
}

// ---------------------------------------------------------------- taps

void HotelFillInPage::didSelectRow(const platform::IndexPath &indexPath)
{
    const booking::FormSection *section = m_setup->form()->section(indexPath.section);
    if (!section)
        return;
    // Guest rows are handled first because their row number is an index into the travellers, not a
    // form row to look up.
    if (section->kind == Kind::Traveller) {
        editGuest(indexPath.row);
        return;
    }
    const booking::FormRow *row = m_setup->form()->rowAt(indexPath.section, indexPath.row);
    if (!row)
        return;
    switch (row->kind) {
    case Kind::ArrivalTime:
        openArrival();
        break;
    case Kind::GuaranteeCard:
        openGuaranteeForm();
        break;
    case Kind::Department:
        // Editing is ended before another page or sheet opens, so a number being typed reaches the
        // form first.
        endEditing();
        m_levels->openDepartmentPicker(indexPath.section, navigationController());
        break;
    case Kind::Approver:
        m_levels->chooseApproverForRow(indexPath.section, indexPath.row);
        break;
    case Kind::Message:
    case Kind::TravelMatter:
        openTextEditor(indexPath.section, indexPath.row);
        break;
    // Other rows do nothing on a tap; the contact and authorisation numbers, for example, are
    // typed in place.
    default:
        break;
    }
}

void HotelFillInPage::roomCountChosen(const QString &count)
{
    // Text that is not a number becomes 0, and the set-up decides what to do with it. Only TooMany
    // is answered with an alert.
    if (m_setup->setRooms(count.toInt()) == HotelFillInSetup::RoomChange::TooMany)
        alert(QStringLiteral("您选择的房间数大于规定数量，请重新选择！"));
}

void HotelFillInPage::openArrival()
{
    endEditing();
    // The sheet leaves 20 on either side and takes half the view's height: a 375 by 600 view gives
    // 335 by 300. The form's present arrival time is passed along to be marked.
    m_arrival->open(QSize(view()->width() - 40, view()->height() / 2), m_setup->arrivalChoices(),
                    m_setup->form()->value(Kind::ArrivalTime));
}
void HotelFillInPage::addUserName()
{
    if (!navigationController())
        return;
    endEditing();
    auto *picker =
        hotel::fillin::openGuestPicker(navigationController(), guestPickerTitle(), m_setup->form()->travellers());
    // The answer replaces the whole guest list, which works because the picker was opened with the
    // guests chosen so far.
    connect(picker, &AP_User_NameTableViewController::block, this,
            [this](const QJsonArray &picked) { m_setup->setGuests(hotel::fillin::guestsOf(picked)); });
}

void HotelFillInPage::editGuest(int row)
{
    // The row is checked against the present list, since the guests can change between drawing and
    // tap.
    if (!navigationController() || row >= m_setup->form()->travellers().size())
        return;
    endEditing();
    auto *editor =
        hotel::fillin::openGuestEditor(navigationController(), m_setup->business(), m_setup->form()->travellers()[row]);
    // The edited guest goes back to the position that was tapped. The row is kept by value, so the
    // guest order must not change while the editor is open. The signal's first argument is not
    // used.
    connect(editor, &HotelUserController::block_User, this,
            [this, row](const QList<QJsonObject> &, const QJsonObject &guest) {
                m_setup->replaceGuest(row, guest.toVariantMap());
            });
}

void HotelFillInPage::openTextEditor(int section, int row)
{
    const booking::FormRow *tapped = m_setup->form()->rowAt(section, row);
    if (!tapped || !navigationController())
        return;
    endEditing();
    // The kind is copied because the row pointer belongs to the form and may no longer be valid
    // when the text comes back; the answer is stored by kind, not by position.
    const Kind kind = tapped->kind;
    auto *editor = hotel::fillin::openTextEditor(navigationController(), *tapped);
    connect(editor, &AP_TextEditingTwo::blockText, this,
            [this, kind](const QString &text) { m_setup->form()->set(kind, 0, text); });
}

void HotelFillInPage::openGuaranteeForm()
{
    if (!navigationController())
        return;
    endEditing();
    // The form opens with the guarantee amount and the rows held by the set-up, so a card entered
    // earlier can be changed.
    auto *form = hotel::fillin::openCardForm(navigationController(), m_setup->DB_Price, m_setup->DBArray);
    connect(form, &DBController::DBuser, this, &HotelFillInPage::DBuser);
}

// The rows are saved before the reload, so the table is drawn from the new card data.
void HotelFillInPage::DBuser(const QList<booking::FormRow> &rows)
{
    m_setup->saveCard(rows);
    m_table->reload();
}

// ---------------------------------------------------------------- 下一步

void HotelFillInPage::nextController()
{
    // A number being typed counts: its field hands it over as editing ends.
    endEditing();
    // A second tap while an order is on its way is ignored, so one order is not sent twice.
    if (m_submission->isSending())
        return;
    // Disabled before submit(), because the answer may come while submit() is still running.
    // Disabling afterwards would undo the callback's setEnabled(true).
    next->setEnabled(false);
    // The submission is the page's: its answer never outlives the page.
    m_submission->submit([this](const HotelFillInSubmission::Outcome &outcome) {
        next->setEnabled(true);
        switch (outcome.kind) {
        // A gap in the form and a failed request are both told to the booker with the outcome's
        // own message; the page and its entries stay for another try.
        case HotelFillInSubmission::Outcome::Kind::Gap:
        case HotelFillInSubmission::Outcome::Kind::Failed:
            alert(outcome.message);
            break;
        case HotelFillInSubmission::Outcome::Kind::Cached:
            openConfirmPage();
            break;
        }
    });
    // Nothing was sent (no form yet): the button stays as it was.
    if (!m_submission->isSending())
        next->setEnabled(true);
}

// Does nothing when no confirm page is registered or the page is not in a navigation stack.
void HotelFillInPage::openConfirmPage()
{
    const auto &make = ui::AppRoutes::shared().makeHotelConfirm;
    if (!make || !navigationController())
        return;
    // The set-up supplies the values common to both kinds of hotel, then the subclass adds its
    // own, such as the nights. This has to be complete before make() is called with it.
    ui::HotelConfirmInput input = m_setup->confirmInput(X, Y, NAME, GUID);
    fillConfirmInput(input);
    // The route may return no page, in which case nothing is pushed and the booker stays here.
    if (platform::ViewController *page = make(input))
        navigationController()->pushViewController(page, true);
}
