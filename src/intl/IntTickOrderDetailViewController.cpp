/*
 * Shows one application as a table of one-row sections. viewDidLoad plans and builds the table
 * before any data exists, then asks for the detail. A successful reply fills m_apply and
 * m_passengers, rebuilds the plan and reloads. The table callbacks turn a section number into a
 * kind through m_plan, so the plan has to match m_passengers whenever the table asks. A tap pushes
 * the applicant or a traveller page, or shows a free text.
 */
#include "IntTickOrderDetailViewController.h"

#include "ApplicationTexts.h"
#include "CurrentUserInformation.h"
#include "EditUserInformation.h"
#include "IntlReaders.h"
#include "IntlRequests.h"
#include "interTicketOrderOneTableViewCell.h"
#include "pressangersTableViewCell.h"

#include "booking/FormCells.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/UIColorHex.h"
#include "ui/readMassageViewController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// The value rows: outlined, in Arial, each read by its title.
booking::FormLook look()
{
    booking::FormLook look;
    look.font = platform::Fonts::named(QStringLiteral("Arial"), 14);
    look.border = 0.6;
    look.namedByTitle = true;
    return look;
}

} // namespace

IntTickOrderDetailViewController::IntTickOrderDetailViewController(QObject *parent)
    : NoNavViewController(parent)
    , m_cells(new booking::FormCells(nullptr, look(), this))
{
}

void IntTickOrderDetailViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("申请单列表详情"));
    // Until the reply: the header, the applicant and the two texts, all empty.
    makePlan();
    const qreal SW = platform::Screen::width();
    auto *background = new platform::ImageView(view());
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));
    // Created after the background, so it stacks above it; the clear colour lets the picture show
    // through.
    approvalDetailsTabelView = new platform::TableView(platform::TableView::Style::Grouped, view());
    approvalDetailsTabelView->setBackgroundColor(Qt::transparent);
    approvalDetailsTabelView->setShowsVerticalScrollIndicator(false);
    approvalDetailsTabelView->setSeparatorColor(QColor(199, 199, 199));
    // Insets scale with the screen: on a width of 414 the left one is 10 * 414 / 375 = 11.04,
    // rounded to 11, and the right one 16.56, rounded to 17.
    approvalDetailsTabelView->setSeparatorInset(QMargins(qRound(SW * 10 / 375), 0, qRound(SW * 15 / 375), 0));
    approvalDetailsTabelView->setDataSource(this);
    approvalDetailsTabelView->setDelegate(this);
    // Installed only once the table exists, because the filter uses the table on every resize of
    // the view.
    view()->installEventFilter(this);
    readOrderDetailData();
}

// Keeps the background and the table as large as the view. The background is found by the object
// name viewDidLoad gave it, so the two strings must stay equal. The event is still passed on to
// the base class.
bool IntTickOrderDetailViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize) {
        if (auto *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
            background->setGeometry(view()->rect());
        approvalDetailsTabelView->setGeometry(view()->rect());
    }
    return NoNavViewController::eventFilter(watched, event);
}

// Starts from an empty plan, so it can run again after a reply. Each traveller gets a section of
// its own: with three travellers, 0 is the header, 1 the applicant, 2 to 4 the travellers, 5 the
// itinerary and 6 the other text. With none, the itinerary follows the applicant directly.
void IntTickOrderDetailViewController::makePlan()
{
    m_plan = {};
    m_plan.add(Section::Header)
        .add(Section::Applicant)
        .add(Section::Traveller, int(m_passengers.size()))
        .add(Section::Itinerary)
        .add(Section::Other);
}

void IntTickOrderDetailViewController::readOrderDetailData()
{
    // Nothing is said of a failure: the rows stay empty until the page is opened again.
    intl::applicationDetail(IntTickOrderNumStr, this, [this](const net::Reply &reply) {
        auto read = intl::readDetail(reply);
        // A failure leaves before the held data, the plan or the table is touched.
        switch (read.outcome) {
        case net::Outcome::Failed:
            return;
        case net::Outcome::Succeeded:
            break;
        }
        intl::ApplicationDetail &detail = read.data;
        m_passengers.append(detail.passengers);
        // A reply may carry no application. The header then keeps its earlier state, while the
        // travellers of that reply are still listed.
        if (detail.apply)
            m_apply = std::move(detail.apply);
        // The plan comes before the reload, since the reload makes the table ask for sections that
        // are counted from it.
        makePlan();
        approvalDetailsTabelView->reloadData();
    });
}

platform::TableViewCell *IntTickOrderDetailViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                                 const platform::IndexPath &indexPath)
{
    // Empty for a section outside the plan; the switch below then treats it as the header, so the
    // other cases may use the entry without a check.
    const auto at = m_plan.at(indexPath.section);
    // An empty record stands in until the reply, which lets the applicant and text rows be built
    // with the same calls before and after it.
    const Sys_InternationalApply apply = m_apply.value_or(Sys_InternationalApply{});
    switch (at ? at->kind : Section::Header) {
    case Section::Header:
        // A blank cell holds the header's place until there is an application to draw.
        if (!m_apply)
            return new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("oneDetailID"));
        return new interTicketOrderOneTableViewCell(QStringLiteral("oneDetailID"), *m_apply);
    case Section::Applicant:
        return m_cells->valueRow(table, intl::applicantRow(apply));
    case Section::Traveller: {
        const QString identifier = QStringLiteral("pressangersTableViewCell");
        // Null when there is no cell to reuse. A reused cell still carries its last traveller, so
        // both labels and the accessible name are set each time.
        auto *cell = qobject_cast<pressangersTableViewCell *>(table->dequeueReusableCellWithIdentifier(identifier));
        if (!cell)
            cell = new pressangersTableViewCell(identifier);
        const Sys_International_Passengers &traveller = m_passengers.at(at->index);
        cell->passengerName->setText(traveller.IP_PENAME);
        cell->nationalityLab->setText(intl::documentText(traveller));
        cell->setAccessibleName(QStringLiteral("乘机人 %1").arg(traveller.IP_PENAME));
        return cell;
    }
    case Section::Itinerary:
        return m_cells->valueRow(table, intl::itineraryRow(apply));
    case Section::Other:
        return m_cells->valueRow(table, intl::otherRow(apply));
    }
    return nullptr;
}

// Depends on m_apply just as the header cell does: 80 for the blank cell, otherwise a height
// computed from the same record the cell draws. The two have to change together.
qreal IntTickOrderDetailViewController::heightForRowAtIndexPath(platform::TableView *,
                                                                const platform::IndexPath &indexPath)
{
    const auto at = m_plan.at(indexPath.section);
    if (!at)
        return 44;
    switch (at->kind) {
    case Section::Header:
        return m_apply ? interTicketOrderOneTableViewCell::heightFor(*m_apply) : 80;
    case Section::Traveller:
        return 70;
    default:
        return 44;
    }
}

qreal IntTickOrderDetailViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    const auto at = m_plan.at(section);
    // Room for the title bar above the applicant; other sections get a narrow gap of 5.
    return at && at->kind == Section::Applicant ? 44 : 5;
}

QWidget *IntTickOrderDetailViewController::viewForHeaderInSection(platform::TableView *, int section)
{
    const auto at = m_plan.at(section);
    if (!at || at->kind != Section::Applicant)
        return nullptr;
    auto *header = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#f4f5f6")));
    const qreal SW = platform::Screen::width();
    auto *image = new platform::ImageView(header);
    image->setImageNamed(QStringLiteral("icon_shenqingren"));
    image->setGeometry(qRound(SW * 17.5 / 375), 13, 18, 18);
    auto *label = new QLabel(QStringLiteral("申请人"), header);
    label->setFont(platform::Fonts::system(14));
    // right() is the last pixel inside the icon, so 1 is added to reach its edge before the gap of
    // 15. At a width of 375 the icon starts at 18, right() is 35 and the label begins at 51.
    label->setGeometry(image->geometry().right() + 1 + 15, 0, qRound(SW), 43);
    return header;
}

void IntTickOrderDetailViewController::didSelectRowAtIndexPath(platform::TableView *table,
                                                               const platform::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const auto at = m_plan.at(indexPath.section);
    if (!at)
        return;
    const Sys_InternationalApply apply = m_apply.value_or(Sys_InternationalApply{});
    switch (at->kind) {
    case Section::Header:
        return;
    case Section::Applicant: {
        auto *page = new CurrentUserInformation;
        page->currentUserDic = intl::contactOf(apply);
        page->navTitle = QStringLiteral("2");
        navigationController()->pushViewController(page, true);
        return;
    }
    case Section::Traveller: {
        auto *page = new EditUserInformation;
        // Not the edit title, so the page only shows the traveller and masks the document number.
        page->navTitle = QStringLiteral("乘机人信息");
        page->userDict = intl::travellerOf(m_passengers.at(at->index));
        navigationController()->pushViewController(page, true);
        return;
    }
    case Section::Itinerary:
    case Section::Other: {
        // Built by the same function as the cell, so the page shows the value of the tapped row.
        // An empty value opens nothing.
        const booking::FormRow row = at->kind == Section::Itinerary ? intl::itineraryRow(apply) : intl::otherRow(apply);
        if (!row.value.isEmpty())
            readMassageViewController::showText(this, row.title, row.value);
        return;
    }
    }
}
