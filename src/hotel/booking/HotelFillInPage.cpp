#include "HotelFillInPage.h"

#include "DetailsOfChargesView.h"
#include "FillHeaderView.h"
#include "HotelFillInFrame.h"
#include "HotelFillInOpeners.h"
#include "HotelFillInSetup.h"
#include "HotelFillInSubmission.h"
#include "HotelFillInTable.h"
#include "LocationController.h"
#include "footPriceBtn.h"

#include "booking/OrderForm.h"
#include "hotel/search/failImage.h"
#include "pickers/ApproverLevels.h"
#include "platform/Alert.h"
#include "platform/Cover.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/paymentView.h"

#include <QLabel>
#include <QPushButton>

namespace {

using booking::Kind;

const QString DataError = QStringLiteral("数据异常，请稍后重试");

void alert(const QString &title)
{
    platform::Alert::show(title, QString(), {QStringLiteral("确定")});
}

} // namespace

HotelFillInPage::HotelFillInPage(hotel::HotelKind kind, QObject *parent)
    : NoNavViewController(parent)
    , m_kind(kind)
    , m_setup(new HotelFillInSetup(kind, this))
    , m_levels(hotel::fillin::makeLevels(kind, m_setup->form(), this))
    , m_submission(new HotelFillInSubmission(m_setup, this))
    , m_arrival(std::make_unique<hotel::fillin::ArrivalChooser>())
{
    m_setup->loadApprovers = [this](const QString &department) { m_levels->HTTPhierarchy(department); };
    m_submission->approvers = hotel::fillin::approversOf(m_levels);
    connect(m_levels, &ApproverLevels::loaded, this, &HotelFillInPage::approversLoaded);
    connect(m_levels, &ApproverLevels::changed, this, &HotelFillInPage::reloadTable);
    connect(m_setup->form(), &booking::OrderForm::sectionsChanged, this, &HotelFillInPage::reloadTable);
    connect(m_setup->form(), &booking::OrderForm::changed, this, [this](booking::Kind changed) {
        // The text fields are typed in place: drawing their rows again would take the field away.
        if (changed != Kind::Contact && changed != Kind::AuthorisationNumber)
            reloadTable();
    });
    connect(m_setup, &HotelFillInSetup::totalChanged, this, &HotelFillInPage::showTotal);
    connect(m_setup, &HotelFillInSetup::guaranteeChanged, this, &HotelFillInPage::reloadTable);
}

HotelFillInPage::~HotelFillInPage() = default;

void HotelFillInPage::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("填写订单"));
    view()->setObjectName(QStringLiteral("hotelFillIn"));
    view()->setStyleSheet(QStringLiteral("#hotelFillIn{background:#ebebeb;}"));
    header = hotel::fillin::makeHeader(view(), NAME);
    connect(header->details, &QPushButton::clicked, this, &HotelFillInPage::hotelDetails);

    mainTableView = hotel::fillin::makeFormTable(view(), this, this);

    const int W = platform::Screen::width();
    const hotel::fillin::Footer footer = hotel::fillin::makeFooter(view(), W);
    footerView = footer.view;
    footerPrice = footer.price;
    next = footer.next;
    connect(footerPrice, &QPushButton::clicked, this, &HotelFillInPage::footerPriceImg);
    connect(next, &QPushButton::clicked, this, &HotelFillInPage::nextController);

    back = failImage::initWith(view());
    back->hide();
    layout(W, platform::Screen::height());
    mainTableView->hide();

    takeInputs();
    m_loading = std::make_unique<ui::LoadingScope>();
    m_setup->start([this](HotelFillInSetup::Outcome outcome) { loaded(int(outcome)); });
}

void HotelFillInPage::layout(int W, int H)
{
    const int bar = 48;
    mainTableView->setGeometry(0, 110, W, H - 64 - 110 - bar);
    footerView->setGeometry(0, H - 64 - bar, W, bar);
    next->setGeometry(W * 6 / 10, 0, W - W * 6 / 10, bar);
    back->setGeometry(0, 0, W, H);
}

// ---------------------------------------------------------------- loading

void HotelFillInPage::loaded(int outcome)
{
    if (m_setup->hasRecord())
        fillHeader();
    if (HotelFillInSetup::Outcome(outcome) == HotelFillInSetup::Outcome::Failed) {
        setbackImage();
        return;
    }
    m_loading.reset();
    back->hide();
    mainTableView->show();
    showTotal();
    reloadTable();
}

void HotelFillInPage::setbackImage()
{
    m_loading.reset();
    back->setGeometry(view()->rect());
    back->show();
    back->raise();
    mainTableView->hide();
    footerPrice->hide();
    next->hide();
    view()->setStyleSheet(QStringLiteral("#hotelFillIn{background:white;}"));
}

void HotelFillInPage::fillHeader()
{
    hotel::fillin::fillHeader(header, *m_setup, NAME, roomName(), bedType());
}

void HotelFillInPage::showTotal()
{
    if (footerPrice)
        footerPrice->price->setText(m_setup->totalLabel);
}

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
    hotel::fillin::fillCharges(priceView, *m_setup);
    fillBreakdown(priceView);
    if (footerPrice->isSelected())
        priceView->close();
    else
        priceView->openAbove(footerView);
    priceView->mainTableView->reloadData();
}

void HotelFillInPage::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    if (priceView && priceView->isOpen())
        priceView->close();
}

void HotelFillInPage::reloadTable()
{
    if (mainTableView && !mainTableView->isHidden())
        mainTableView->reloadData();
}

void HotelFillInPage::approversLoaded(bool afterChoice, bool failed)
{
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

// ---------------------------------------------------------------- table

int HotelFillInPage::numberOfSections(platform::TableView *)
{
    return m_setup->form()->sectionCount();
}

int HotelFillInPage::numberOfRowsInSection(platform::TableView *, int section)
{
    return m_setup->form()->rowCount(section);
}

qreal HotelFillInPage::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const booking::FormSection *section = m_setup->form()->section(indexPath.section);
    return section && section->kind == Kind::Traveller ? 70 : 44;
}

qreal HotelFillInPage::heightForHeaderInSection(platform::TableView *, int section)
{
    return hotel::fillin::sectionHeaderHeight(*m_setup, section);
}

QWidget *HotelFillInPage::viewForHeaderInSection(platform::TableView *, int section)
{
    QPointer<HotelFillInPage> self(this);
    return hotel::fillin::sectionHeader(*m_setup, section, [self] {
        if (self)
            self->addUserName();
    });
}

platform::TableViewCell *HotelFillInPage::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                const platform::IndexPath &indexPath)
{
    QPointer<HotelFillInPage> self(this);
    return hotel::fillin::formCell(tableView, m_setup, *m_levels, m_kind == hotel::HotelKind::Agreement, indexPath,
                                   [self](const QString &count) {
                                       if (self)
                                           self->roomCountChosen(count);
                                   });
}

// ---------------------------------------------------------------- taps

void HotelFillInPage::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const booking::FormSection *section = m_setup->form()->section(indexPath.section);
    if (!section)
        return;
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
    default:
        break;
    }
}

void HotelFillInPage::roomCountChosen(const QString &count)
{
    if (m_setup->setRooms(count.toInt()) == HotelFillInSetup::RoomChange::TooMany)
        alert(QStringLiteral("您选择的房间数大于规定数量，请重新选择！"));
}

void HotelFillInPage::openArrival()
{
    endEditing();
    QPointer<HotelFillInPage> self(this);
    m_arrival->open(QSize(view()->width() - 40, view()->height() / 2), m_setup->arrivalChoices(),
                    m_setup->form()->value(Kind::ArrivalTime), [self](const QString &option) {
                        if (self)
                            self->m_setup->setArrival(option);
                    });
}

paymentView *HotelFillInPage::popView() const
{
    return m_arrival->sheet();
}

platform::Cover *HotelFillInPage::chooseBackTableView() const
{
    return m_arrival->cover();
}

void HotelFillInPage::addUserName()
{
    if (!navigationController())
        return;
    endEditing();
    QPointer<HotelFillInPage> self(this);
    hotel::fillin::openGuestPicker(navigationController(), guestPickerTitle(), m_setup->form()->travellers(),
                                   [self](const QList<QVariantMap> &guests) {
                                       if (self)
                                           self->m_setup->setGuests(guests);
                                   });
}

void HotelFillInPage::editGuest(int row)
{
    if (!navigationController() || row >= m_setup->form()->travellers().size())
        return;
    endEditing();
    QPointer<HotelFillInPage> self(this);
    hotel::fillin::openGuestEditor(navigationController(), m_setup->business(), m_setup->form()->travellers()[row],
                                   [self, row](const QVariantMap &guest) {
                                       if (self)
                                           self->m_setup->replaceGuest(row, guest);
                                   });
}

void HotelFillInPage::openTextEditor(int section, int row)
{
    const booking::FormRow *tapped = m_setup->form()->rowAt(section, row);
    if (!tapped || !navigationController())
        return;
    endEditing();
    QPointer<HotelFillInPage> self(this);
    const Kind kind = tapped->kind;
    hotel::fillin::openTextEditor(navigationController(), *tapped, [self, kind](const QString &text) {
        if (self)
            self->m_setup->form()->set(kind, 0, text);
    });
}

void HotelFillInPage::openGuaranteeForm()
{
    if (!navigationController())
        return;
    endEditing();
    QPointer<HotelFillInPage> self(this);
    hotel::fillin::openCardForm(navigationController(), m_setup->DB_Price, m_setup->DBArray,
                                [self](const QList<booking::FormRow> &rows) {
                                    if (self)
                                        self->DBuser(rows);
                                });
}

void HotelFillInPage::DBuser(const QList<booking::FormRow> &rows)
{
    m_setup->saveCard(rows);
    reloadTable();
}

// ---------------------------------------------------------------- 下一步

void HotelFillInPage::nextController()
{
    // A number being typed counts: its field hands it over as editing ends.
    endEditing();
    if (m_submission->isSending())
        return;
    QPointer<HotelFillInPage> self(this);
    next->setEnabled(false);
    m_submission->submit([self](const HotelFillInSubmission::Outcome &outcome) {
        if (!self)
            return;
        self->next->setEnabled(true);
        switch (outcome.kind) {
        case HotelFillInSubmission::Outcome::Kind::Gap:
        case HotelFillInSubmission::Outcome::Kind::Failed:
            alert(outcome.message);
            break;
        case HotelFillInSubmission::Outcome::Kind::Cached:
            self->openConfirmPage();
            break;
        }
    });
    // Nothing was sent (no form yet): the button stays as it was.
    if (!m_submission->isSending())
        next->setEnabled(true);
}

void HotelFillInPage::openConfirmPage()
{
    const auto &make = ui::AppRoutes::shared().makeHotelConfirm;
    if (!make || !navigationController())
        return;
    ui::HotelConfirmInput input =
        hotel::fillin::confirmInput(*m_setup, m_kind == hotel::HotelKind::Agreement, X, Y, NAME, GUID);
    fillConfirmInput(input);
    if (platform::ViewController *page = make(input))
        navigationController()->pushViewController(page, true);
}
