/*
 * Builds the parts around the order form from the values the set-up holds: approver levels,
 * header, table, footer, section headers, arrival sheet, price breakdown and confirm inputs. The
 * functions keep no state: they read the set-up and either return a new object or write into the
 * one passed in. Section heights and section views are worked out by two separate functions from
 * the same conditions, so the two must change together. ArrivalChooser is the exception with
 * state, keeping one cover and sheet between openings.
 */
#include "HotelFillInFrame.h"

#include "DetailsOfChargesView.h"
#include "FillHeaderView.h"
#include "HeaderLabelText.h"
#include "HotelDetailTexts.h"
#include "HotelFillInSections.h"
#include "HotelFillInSetup.h"
#include "HotelGuestHeaderView.h"
#include "footPriceBtn.h"

#include "booking/OrderForm.h"
#include "pickers/ApproverLevels.h"
#include "platform/Cover.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/UIViewGeometry.h"
#include "ui/paymentView.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace hotel::fillin {

using booking::FormSection;
using booking::Kind;

// Every kind other than Ordinary gets the agreement profile, so a third kind would need its own
// case here.
ApproverLevels *makeLevels(hotel::HotelKind kind, booking::OrderForm *form, QObject *parent)
{
    return new ApproverLevels(kind == hotel::HotelKind::Ordinary ? ApproverLevels::Profile::Hotel
                                                                 : ApproverLevels::Profile::AgreementHotel,
                              form, parent);
}

FillHeaderView *makeHeader(QWidget *page, const QString &name)
{
    // The name is set before layoutHeader(), and fillHeader() lays the header out again once the
    // record's texts are in.
    FillHeaderView *header = FillHeaderView::inBand(page, 110, 105);
    header->hotelName->setText(name);
    header->layoutHeader();
    return header;
}

platform::TableView *makeFormTable(QWidget *page, platform::TableViewDataSource *dataSource,
                                   platform::TableViewDelegate *delegate)
{
    auto *table = new platform::TableView(platform::TableView::Style::Grouped, page);
    table->setAccessibleName(QStringLiteral("填写订单表"));
    table->setBackgroundColor(QColor(0xeb, 0xeb, 0xeb));
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    return table;
}

Footer makeFooter(QWidget *page, int screenWidth)
{
    Footer footer;
    footer.view = new QWidget(page);
    footer.view->setObjectName(QStringLiteral("hotelFooter"));
    footer.view->setAttribute(Qt::WA_StyledBackground, true);
    // The sheet is bound to the object name, so the white background and top border stay on the
    // bar and don't spread to the price and button inside it.
    footer.view->setStyleSheet(QStringLiteral("#hotelFooter { background: white; border-top: 1px solid #ebebeb; }"));
    footer.price = footPriceBtn::inFooter(footer.view);
    footer.next = new QPushButton(QStringLiteral("下一步"), footer.view);
    // The text scales with the screen: a width of 375 gives 20 px, and 320 gives 17 px after
    // rounding.
    footer.next->setStyleSheet(QStringLiteral("QPushButton { background: #079ceb; color: #FFFFFF; border: none; "
                                              "font-size: %1px; } QPushButton:disabled { background: #8fcdf0; }")
                                   .arg(qRound(screenWidth * 0.05333333333333334)));
    // Like a phone's button it takes no focus: a field being typed in ends its editing first.
    footer.next->setFocusPolicy(Qt::NoFocus);
    return footer;
}

// Needs a set-up whose record has loaded; fallbackName is used when the record's hotel name is
// empty.
void fillHeader(FillHeaderView *header, const HotelFillInSetup &setup, const QString &fallbackName, const QString &room,
                const QString &bed)
{
    const HotelFillInModel &record = setup.record();
    header->hotelName->setText(record.Hotel_Name.isEmpty() ? fallbackName : record.Hotel_Name);
    // The record's day is parsed and written again as yyyy-MM-dd before headerDayText() sees it,
    // so 2024年05月01日 is passed on as 2024-05-01. A day that can't be parsed is passed on as empty
    // text.
    const auto day = [](const QString &text) {
        const QDate date = hotel::stayDate(text);
        return hotel::headerDayText(date.toString(QStringLiteral("yyyy-MM-dd")));
    };
    header->checkTimer->setText(day(record.SDate));
    header->leaveTimer->setText(day(record.EDate));
    header->roomType->setText(room);
    header->breakfast->setText(bed);
    header->numberDay->setText(QStringLiteral("共%1晚").arg(setup.hotelDay));
    header->layoutHeader();
}

// Must match sectionHeader(): where that returns no view, the height here is 0.6. The notice is
// measured with the same rule and screen width it is drawn with, plus 40, so a change to one side
// would cut the text or leave a gap.
qreal sectionHeaderHeight(const HotelFillInSetup &setup, int section)
{
    const FormSection *shown = setup.form()->section(section);
    if (!shown)
        return 0.6;
    if (shown->kind == Kind::Rooms)
        return setup.noticeShown() ? HeaderLabelText::ruleHeight(setup.isVerificationDB, platform::Screen::width()) + 40
                                   : 0.6;
    if (shown->header == FormSection::Header::Travellers || shown->header == FormSection::Header::Approval)
        return 44;
    return 0.6;
}

// Returns a new view without a parent, or null for a section with nothing above it. The rooms
// section is decided by its kind, before the header type is looked at. addGuest is moved into the
// guests' header and dropped in the other cases.
QWidget *sectionHeader(const HotelFillInSetup &setup, int section, std::function<void()> addGuest)
{
    const FormSection *shown = setup.form()->section(section);
    if (!shown)
        return nullptr;
    if (shown->kind == Kind::Rooms) {
        if (!setup.noticeShown())
            return nullptr;
        auto *notice = new HeaderLabelText;
        notice->setRule(setup.isVerificationDB, platform::Screen::width());
        return notice;
    }
    if (shown->header == FormSection::Header::Travellers) {
        auto *guests = new HotelGuestHeaderView(int(setup.form()->travellers().size()), platform::Screen::width());
        guests->addUserName = std::move(addGuest);
        return guests;
    }
    if (shown->header == FormSection::Header::Approval)
        return ui::header();
    return nullptr;
}

// The holder exists from the start, empty, so the sheet's callbacks can share it before a choice
// handler is stored.
ArrivalChooser::ArrivalChooser()
    : m_chosen(std::make_shared<std::function<void(const QString &)>>())
{
}

// The cover is held weakly: if it has already been destroyed there is nothing to remove.
ArrivalChooser::~ArrivalChooser()
{
    if (m_cover)
        m_cover->remove();
}

void ArrivalChooser::open(const QSize &size, const QStringList &choices, const QString &current,
                          std::function<void(const QString &option)> chosen)
{
    // The sheet and its callbacks are made once per cover. If the cover was destroyed in the
    // meantime, the pointer is null and both are built again. When no cover can be shown, the call
    // ends here and chosen is never run.
    if (!m_cover) {
        m_cover = platform::Cover::show(QColor(0, 0, 0, 128));
        if (!m_cover)
            return;
        m_sheet = new paymentView;
        m_sheet->img()->setImageNamed(QStringLiteral("icon_zuiwandaodian"));
        m_cover->addCentered(m_sheet, size);
        // The callback keeps the shared holder, not the function of the first opening, so it runs
        // whatever handler the latest open() stored. The cover is hidden before the handler runs.
        m_sheet->popSelectedBlock = [cover = m_cover, chosen = m_chosen](const QString &option, int) {
            if (cover)
                cover->hide();
            if (*chosen)
                (*chosen)(option);
        };
        // This callback hides the cover without reporting a choice, so the form keeps its arrival
        // time.
        m_sheet->block = [cover = m_cover](const QString &) {
            if (cover)
                cover->hide();
        };
    }
    *m_chosen = std::move(chosen);
    m_sheet->title_1()->setText(QStringLiteral("请选择最晚到店时间"));
    m_sheet->setDataSource(choices);
    m_sheet->setSeleStr(current);
    m_cover->setVisible(true); // Cover::show would make a second cover
    m_cover->raise();
    m_sheet->show();
    m_sheet->dataTableView()->reloadData();
}

// Needs a loaded record. The room count and total come from the set-up, not the record, so they
// follow the booker's choice: two rooms show as "X 2间".
void fillCharges(DetailsOfChargesView *panel, const HotelFillInSetup &setup)
{
    const HotelFillInModel &record = setup.record();
    panel->startDate = record.SDate;
    panel->endDate = record.EDate;
    panel->numberRoom = QStringLiteral("X %1间").arg(setup.rooms());
    panel->day = hotel::nightsOf(record);
    panel->price->setText(QStringLiteral("¥ %1").arg(setup.totalAmount));
}

std::function<HotelFillInSubmission::Approvers(bool)> approversOf(ApproverLevels *levels)
{
    // The levels are read when the submission asks, not now, so later choices count. The weak
    // pointer lets the function outlive them; it then returns a default Approvers.
    return [levels = QPointer<ApproverLevels>(levels)](bool needsApproval) {
        HotelFillInSubmission::Approvers chosen;
        if (!levels)
            return chosen;
        const ApproverLevels::OrderApprovers order = levels->orgArrayForOrder(needsApproval);
        chosen.stop = order.stop;
        chosen.list = order.list;
        return chosen;
    };
}

ui::HotelConfirmInput confirmInput(const HotelFillInSetup &setup, bool agreement, const QString &X, const QString &Y,
                                   const QString &NAME, const QString &GUID)
{
    ui::HotelConfirmInput input;
    input.agreement = agreement;
    input.X = X;
    input.Y = Y;
    input.NAME = NAME;
    input.GUID = GUID;
    input.isVerificationDB = setup.isVerificationDB;
    // The contact number is taken from the form, so what the booker typed is what the confirm page
    // gets.
    input.tel = setup.form()->value(Kind::Contact);
    input.G_OR_S = setup.G_OR_S;
    input.Is_Check = setup.Is_Check;
    return input;
}

} // namespace hotel::fillin
