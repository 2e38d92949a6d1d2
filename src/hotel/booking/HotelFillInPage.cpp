#include "HotelFillInPage.h"

#include "DetailsOfChargesView.h"
#include "FillHeaderView.h"
#include "HeaderLabelText.h"
#include "HotelDetailTexts.h"
#include "HotelFillInOpeners.h"
#include "HotelFillInRows.h"
#include "HotelFillInSetup.h"
#include "HotelFillInSubmission.h"
#include "HotelGuestHeaderView.h"
#include "LocationController.h"
#include "footPriceBtn.h"

#include "booking/OrderForm.h"
#include "hotel/search/failImage.h"
#include "pickers/ApproverLevels.h"
#include "platform/Alert.h"
#include "platform/Cover.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/CustomerRoles.h"
#include "ui/LoadingScope.h"
#include "ui/UIViewGeometry.h"
#include "ui/paymentView.h"

#include <QApplication>
#include <QFontMetrics>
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
    , m_levels(new ApproverLevels(kind == hotel::HotelKind::Ordinary ? ApproverLevels::Profile::Hotel
                                                                     : ApproverLevels::Profile::AgreementHotel,
                                  m_setup->form(), this))
    , m_submission(new HotelFillInSubmission(m_setup, this))
{
    m_setup->loadApprovers = [this](const QString &department) { m_levels->HTTPhierarchy(department); };
    QPointer<ApproverLevels> levels(m_levels);
    m_submission->approvers = [levels](bool needsApproval) {
        HotelFillInSubmission::Approvers chosen;
        if (!levels)
            return chosen;
        const ApproverLevels::OrderApprovers order = levels->orgArrayForOrder(needsApproval);
        chosen.stop = order.stop;
        chosen.list = order.list;
        return chosen;
    };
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

HotelFillInPage::~HotelFillInPage()
{
    if (m_chooseCover)
        m_chooseCover->remove();
}

void HotelFillInPage::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("填写订单"));
    view()->setObjectName(QStringLiteral("hotelFillIn"));
    view()->setStyleSheet(QStringLiteral("#hotelFillIn{background:#ebebeb;}"));
    header = FillHeaderView::inBand(view(), 110, 105);
    header->hotelName->setText(NAME);
    header->layoutHeader();
    connect(header->details, &QPushButton::clicked, this, &HotelFillInPage::hotelDetails);

    mainTableView = new platform::TableView(platform::TableView::Style::Grouped, view());
    mainTableView->setAccessibleName(QStringLiteral("填写订单表"));
    mainTableView->setBackgroundColor(QColor(0xeb, 0xeb, 0xeb));
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);

    footerView = new QWidget(view());
    footerView->setObjectName(QStringLiteral("hotelFooter"));
    footerView->setAttribute(Qt::WA_StyledBackground, true);
    footerView->setStyleSheet(QStringLiteral("#hotelFooter { background: white; border-top: 1px solid #ebebeb; }"));
    const int W = platform::Screen::width();
    footerPrice = footPriceBtn::inFooter(footerView);
    footerPrice->setAccessibleName(QStringLiteral("总金额"));
    connect(footerPrice, &QPushButton::clicked, this, &HotelFillInPage::footerPriceImg);
    next = new QPushButton(QStringLiteral("下一步"), footerView);
    next->setStyleSheet(QStringLiteral("QPushButton { background: #079ceb; color: #FFFFFF; border: none; "
                                       "font-size: %1px; } QPushButton:disabled { background: #8fcdf0; }")
                            .arg(qRound(W * 0.05333333333333334)));
    // Like a phone's button it takes no focus: a field being typed in ends its editing first.
    next->setFocusPolicy(Qt::NoFocus);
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
    const HotelFillInModel &record = m_setup->record();
    header->hotelName->setText(record.Hotel_Name.isEmpty() ? NAME : record.Hotel_Name);
    const auto day = [](const QString &text) {
        const QDate date = hotel::stayDate(text);
        return hotel::headerDayText(date.toString(QStringLiteral("yyyy-MM-dd")));
    };
    header->checkTimer->setText(day(record.SDate));
    header->leaveTimer->setText(day(record.EDate));
    header->roomType->setText(roomName());
    header->breakfast->setText(bedType());
    header->numberDay->setText(QStringLiteral("共%1晚").arg(m_setup->hotelDay));
    header->layoutHeader();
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
    const HotelFillInModel &record = m_setup->record();
    priceView->startDate = record.SDate;
    priceView->endDate = record.EDate;
    priceView->numberRoom = QStringLiteral("X %1间").arg(m_setup->rooms());
    priceView->day = hotel::nightsOf(record);
    priceView->price->setText(QStringLiteral("¥ %1").arg(m_setup->totalAmount));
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
    const booking::FormSection *shown = m_setup->form()->section(section);
    if (!shown)
        return 0.6;
    if (shown->kind == Kind::Rooms)
        return m_setup->noticeShown()
            ? HeaderLabelText::ruleHeight(m_setup->isVerificationDB, platform::Screen::width()) + 40
            : 0.6;
    if (shown->header == booking::FormSection::Header::Travellers
        || shown->header == booking::FormSection::Header::Approval)
        return 44;
    return 0.6;
}

QWidget *HotelFillInPage::viewForHeaderInSection(platform::TableView *, int section)
{
    const booking::FormSection *shown = m_setup->form()->section(section);
    if (!shown)
        return nullptr;
    if (shown->kind == Kind::Rooms) {
        if (!m_setup->noticeShown())
            return nullptr;
        auto *notice = new HeaderLabelText;
        notice->setRule(m_setup->isVerificationDB, platform::Screen::width());
        return notice;
    }
    if (shown->header == booking::FormSection::Header::Travellers) {
        auto *guests = new HotelGuestHeaderView(int(m_setup->form()->travellers().size()), platform::Screen::width());
        QPointer<HotelFillInPage> self(this);
        guests->addUserName = [self] {
            if (self)
                self->addUserName();
        };
        return guests;
    }
    if (shown->header == booking::FormSection::Header::Approval)
        return ui::header();
    return nullptr;
}

platform::TableViewCell *HotelFillInPage::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                const platform::IndexPath &indexPath)
{
    const booking::OrderForm *form = m_setup->form();
    const booking::FormSection *section = form->section(indexPath.section);
    QPointer<HotelFillInPage> self(this);
    if (section && section->kind == Kind::Traveller)
        return hotel::fillin::guestCell(tableView, form->travellers().value(indexPath.row), indexPath.row,
                                        [self](int row) {
                                            if (self)
                                                self->m_setup->form()->removeTraveller(row);
                                        });
    const booking::FormRow *row = form->rowAt(indexPath.section, indexPath.row);
    if (!row)
        return new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("Empty"));
    const auto made = [self](int tag) {
        return [self, tag](platform::TextField *field) {
            if (self)
                self->attachField(field, tag);
        };
    };
    switch (row->kind) {
    case Kind::Rooms:
        return hotel::fillin::roomsCell(tableView, row->value, [self](const QString &count) {
            if (self)
                self->roomCountChosen(count);
        });
    case Kind::Contact:
        return hotel::fillin::contactCell(tableView, m_kind == hotel::HotelKind::Agreement, row->title, row->value,
                                          made(112), [self](const QString &text) {
                                              if (self)
                                                  self->m_setup->form()->set(Kind::Contact, 0, text);
                                          });
    case Kind::AuthorisationNumber:
        return hotel::fillin::authorisationCell(
            tableView, row->value, CustomerRoles::has(m_setup->userNumber, HotelFillInSubmission::authorisationRole()),
            made(111), [self](const QString &text) {
                if (!self)
                    return;
                self->m_setup->form()->set(Kind::AuthorisationNumber, 0, text);
                self->mainTableView->reloadData();
            });
    default:
        break;
    }
    const bool approval = row->kind == Kind::Department || row->kind == Kind::Approver;
    return hotel::fillin::valueCell(tableView, approval ? QStringLiteral("kongbai_18x18dp") : row->image,
                                    approval ? m_levels->rowLabel(indexPath.section, indexPath.row) : row->title,
                                    row->shown(), row->value.isEmpty() && !row->placeholder.isEmpty());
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
    if (!m_chooseCover) {
        m_chooseCover = platform::Cover::show(QColor(0, 0, 0, 128));
        if (!m_chooseCover)
            return;
        m_popView = new paymentView;
        m_popView->img()->setImageNamed(QStringLiteral("icon_zuiwandaodian"));
        const QSize size(view()->width() - 40, view()->height() / 2);
        m_chooseCover->addCentered(m_popView, size);
        QPointer<HotelFillInPage> self(this);
        m_popView->popSelectedBlock = [self](const QString &option, int) {
            if (self)
                self->arrivalChosen(option);
        };
        m_popView->block = [self](const QString &) {
            if (self && self->m_chooseCover)
                self->m_chooseCover->hide();
        };
    }
    m_popView->title_1()->setText(QStringLiteral("请选择最晚到店时间"));
    m_popView->setDataSource(m_setup->arrivalChoices());
    m_popView->setSeleStr(m_setup->form()->value(Kind::ArrivalTime));
    m_chooseCover->setVisible(true); // Cover::show would make a second cover
    m_chooseCover->raise();
    m_popView->show();
    m_popView->dataTableView()->reloadData();
}

void HotelFillInPage::arrivalChosen(const QString &option)
{
    if (m_chooseCover)
        m_chooseCover->hide();
    m_setup->setArrival(option);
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

// ---------------------------------------------------------------- fields

void HotelFillInPage::attachField(platform::TextField *field, int tag)
{
    QPointer<HotelFillInPage> self(this);
    QPointer<platform::TextField> guard(field);
    field->didEndEditing = [self, guard, tag] {
        if (!self || !guard)
            return;
        self->m_setup->form()->set(tag == 112 ? Kind::Contact : Kind::AuthorisationNumber, 0, guard->text());
    };
    field->shouldReturn = [] { return true; };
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
    ui::HotelConfirmInput input;
    input.agreement = m_kind == hotel::HotelKind::Agreement;
    input.X = X;
    input.Y = Y;
    input.NAME = NAME;
    input.GUID = GUID;
    input.isVerificationDB = m_setup->isVerificationDB;
    input.tel = m_setup->form()->value(Kind::Contact);
    input.G_OR_S = m_setup->G_OR_S;
    input.Is_Check = m_setup->Is_Check;
    fillConfirmInput(input);
    if (platform::ViewController *page = make(input))
        navigationController()->pushViewController(page, true);
}
