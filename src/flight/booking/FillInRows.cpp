#include "FillInRows.h"

#include "AP_Get_OrderHeaderTableViewCell.h"
#include "FillInActions.h"
#include "FillInSetup.h"
#include "FillInTravellerHeaderView.h"
#include "TableViewTELCell.h"
#include "travellers/AP_User_NameTableViewCell.h"

#include "booking/OrderForm.h"
#include "pickers/ApproverLevels.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "travellers/KeyCustomerTravellerCell.h"
#include "ui/Button.h"
#include "ui/ContactPhoneCell.h"
#include "ui/CustomerRoles.h"
#include "ui/DatePoor.h"
#include "ui/UIViewGeometry.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>

namespace {

using booking::Kind;

const QString Grey = QStringLiteral("#c7c7c7");
const QString Dark = QStringLiteral("#333333");
const QString Red = QStringLiteral("#FF0000");

void colour(QLabel *label, const QString &color)
{
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
}

} // namespace

FillInRows::FillInRows(FillInSetup *setup, ApproverLevels *levels, FillInActions *actions)
    : m_setup(setup)
    , m_levels(levels)
    , m_actions(actions)
{
}

QString FillInRows::goString() const
{
    const auto &legs = m_setup->header;
    return legs.isEmpty() ? QString() : legs[0].a2 + legs[0].KEY;
}

QString FillInRows::toString() const
{
    const auto &legs = m_setup->header;
    return legs.size() < 2 ? QString() : legs[1].a2 + legs[1].KEY;
}

QString FillInRows::insuranceTitle(const QString &flight, const QString &copies)
{
    return QStringLiteral("%1  %2份X30元▼").arg(flight, copies.isEmpty() ? QStringLiteral("0") : copies);
}

QString FillInRows::shownReason(const QString &reason)
{
    return reason.endsWith(QStringLiteral("/其它")) ? reason.chopped(3) : reason;
}

bool FillInRows::keyCustomerRows() const
{
    const FillInSetup *setup = m_setup;
    return !setup->privateTrip() && CustomerRoles::has(setup->userNumber, QStringLiteral("keyCustomer"));
}

platform::TableViewCell *FillInRows::cell(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    const booking::OrderForm *form = m_setup->form();
    const booking::FormSection *section = form->section(indexPath.section);
    if (!section)
        return nullptr;
    if (section->kind == Kind::Traveller)
        return travellerCell(tableView, indexPath.row);
    const booking::FormRow *row = form->rowAt(indexPath.section, indexPath.row);
    const Kind kind = row ? row->kind : section->kind;
    switch (kind) {
    case Kind::Leg:
        return legCell(tableView, indexPath.row);
    case Kind::Contact:
        return contactCell(tableView);
    case Kind::AuthorisationNumber:
        return authorisationCell(tableView);
    default:
        break;
    }
    if (!row) {
        platform::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Empty"));
        return cell ? cell
                    : new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("Empty"));
    }

    platform::TableViewCell *cell = nullptr;
    if (kind == Kind::Department || kind == Kind::Approver) {
        cell = valueCell(tableView, QStringLiteral("Header5"));
        cell->imageView()->setPixmap(platform::Images::named(QStringLiteral("kongbai_18x18dp")));
        cell->textLabel()->setText(m_levels->rowLabel(indexPath.section, indexPath.row));
        cell->detailTextLabel()->setText(row->value);
        colour(cell->textLabel(), QStringLiteral("#6d6d6d"));
        colour(cell->detailTextLabel(), Dark);
    } else if (kind == Kind::Message || kind == Kind::OrderRemark || kind == Kind::TravelMatter) {
        cell = valueCell(tableView, QStringLiteral("Header6"));
        cell->imageView()->setPixmap(platform::Images::named(row->image));
        cell->textLabel()->setText(row->title);
        cell->detailTextLabel()->setText(row->shown());
        colour(cell->detailTextLabel(), row->value.isEmpty() ? Grey : Dark);
        colour(cell->textLabel(), row->required ? Red : QStringLiteral("#6d6d6d"));
    } else if (kind == Kind::Payment) {
        cell = valueCell(tableView, QStringLiteral("Header11"));
        cell->imageView()->setPixmap(platform::Images::named(row->image));
        cell->textLabel()->setText(row->title);
        cell->detailTextLabel()->setText(row->value);
        colour(cell->detailTextLabel(), Dark);
        colour(cell->textLabel(), Red);
    } else {
        // The reasons: their captions are always marked.
        static const QHash<Kind, QString> identifiers{{Kind::AdvanceReason, QStringLiteral("Header7")},
                                                      {Kind::CabinLimitReason, QStringLiteral("Header8")},
                                                      {Kind::LowestFareReason, QStringLiteral("Header9")},
                                                      {Kind::FullFareReason, QStringLiteral("Header10")}};
        cell = valueCell(tableView, identifiers.value(kind, QStringLiteral("Header7")));
        cell->imageView()->setPixmap(platform::Images::named(row->image));
        const QString shown = kind == Kind::AdvanceReason ? row->shown() : shownReason(row->shown());
        cell->textLabel()->setText(row->title);
        cell->detailTextLabel()->setText(shown);
        colour(cell->detailTextLabel(), row->value.isEmpty() ? Grey : Dark);
        colour(cell->textLabel(), Red);
    }
    return cell;
}

platform::TableViewCell *FillInRows::valueCell(platform::TableView *tableView, const QString &identifier)
{
    platform::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, identifier);
        cell->textLabel()->setFont(platform::Fonts::system(14));
        cell->detailTextLabel()->setFont(platform::Fonts::system(14));
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    }
    return cell;
}

platform::TableViewCell *FillInRows::legCell(platform::TableView *tableView, int row)
{
    auto *cell = qobject_cast<AP_Get_OrderHeaderTableViewCell *>(
        tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Header1")));
    if (!cell) {
        cell = new AP_Get_OrderHeaderTableViewCell(QStringLiteral("Header1"));
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->setBorder(0.5 * platform::Screen::height() / 667, QColor(199, 199, 199));
    }
    const auto &legs = m_setup->header;
    if (row < legs.size()) {
        cell->setModel(legs[row]);
        cell->setDataSource(legs[row].h9);
    }
    cell->setLegRow(row);
    return cell;
}

platform::TableViewCell *FillInRows::travellerCell(platform::TableView *tableView, int row)
{
    FillInSetup *setup = m_setup;
    const QVariantMap traveller = setup->travellers().value(row);
    const bool offered = setup->Is_Show_BX != 0;
    const int legs = int(setup->header.size());
    const QString goTitle = insuranceTitle(goString(), traveller.value(QStringLiteral("userGO")).toString());
    const QString toTitle = insuranceTitle(toString(), traveller.value(QStringLiteral("userTO")).toString());
    QPointer<FillInActions> actions(m_actions);
    auto openInsurance = [actions](int tag, int leg) {
        if (actions)
            actions->openInsurance(tag, leg);
    };
    auto deleteUser = [actions](int tag) {
        if (actions)
            actions->deleteUser(tag);
    };

    if (keyCustomerRows()) {
        const QString identifier = QStringLiteral("SpecialTravellerCell63045");
        auto *cell = static_cast<SpecialTravellerCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
        if (!cell) {
            cell = new SpecialTravellerCell(platform::TableViewCell::Style::Value1, identifier);
            cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        }
        cell->bx_block = openInsurance;
        cell->specialTraveller_block = deleteUser;
        cell->setMainDict(QJsonObject::fromVariantMap(traveller));
        cell->go_BX->setProperty("tag", row + 9300);
        cell->to_BX->setProperty("tag", row + 9400);
        cell->deleget->setProperty("tag", row);
        cell->hyx_BX->setHidden(!offered);
        cell->go_BX->setHidden(!offered);
        cell->to_BX->setHidden(!offered || legs < 2);
        cell->go_BX->setTitle(goTitle);
        cell->to_BX->setTitle(toTitle);
        return cell;
    }

    const QString identifier = QStringLiteral("AP_User_NameTableViewCell");
    auto *cell = static_cast<AP_User_NameTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new AP_User_NameTableViewCell(identifier);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    }
    cell->blockUser_Name = openInsurance;
    cell->nameBlock = deleteUser;
    cell->insurance->setProperty("tag", row + 9300);
    cell->returnTrip->setProperty("tag", row + 9400);
    cell->deleter->setProperty("tag", row);
    cell->name->setText(traveller.value(QStringLiteral("userName")).toString());
    cell->department->setText(traveller.value(QStringLiteral("orgName")).toString());
    cell->typeNumber->setText(traveller.value(QStringLiteral("userType")).toString());
    cell->typeNo->setText(DatePoor::stringNSMakeRange(traveller.value(QStringLiteral("userNo")).toString()));
    cell->insurance->setTitle(goTitle);
    cell->returnTrip->setTitle(toTitle);
    cell->showInsurance(offered, legs);
    return cell;
}

platform::TableViewCell *FillInRows::contactCell(platform::TableView *tableView)
{
    auto *cell =
        static_cast<ContactPhoneCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Header4")));
    if (!cell) {
        cell = new ContactPhoneCell(platform::TableViewCell::Style::Default, QStringLiteral("Header4"));
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        colour(cell->leftLabel(), QStringLiteral("#6d6d6d"));
        cell->textFileRight()->setStyleSheet(QStringLiteral("background: transparent; color: #333333;"));
        cell->textFileRight()->setProperty("tag", 222);
        m_actions->attachTextField(cell->textFileRight(), 222);
    }
    QPointer<booking::OrderForm> form(m_setup->form());
    cell->blockTEL = [form](const QString &text) {
        if (form)
            form->set(Kind::Contact, 0, text);
    };
    cell->textFileRight()->setText(m_setup->form()->value(Kind::Contact));
    return cell;
}

platform::TableViewCell *FillInRows::authorisationCell(platform::TableView *tableView)
{
    auto *cell =
        static_cast<TableViewTELCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Header12")));
    if (!cell) {
        cell = new TableViewTELCell(QStringLiteral("Header12"));
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->textFild->setProperty("tag", 111);
        m_actions->attachTextField(cell->textFild, 111);
        QPointer<booking::OrderForm> form(m_setup->form());
        cell->telBlock = [form](const QString &text) {
            if (form)
                form->set(Kind::AuthorisationNumber, 0, text);
        };
    }
    const QString number = m_setup->form()->value(Kind::AuthorisationNumber);
    if (!number.isEmpty())
        cell->textFild->setText(number);
    if (CustomerRoles::has(m_setup->userNumber, QStringLiteral("aboveEightyReason")))
        colour(cell->title, Red);
    return cell;
}

qreal FillInRows::rowHeight(const platform::IndexPath &indexPath) const
{
    const FillInSetup *setup = m_setup;
    const booking::FormSection *section = setup->form()->section(indexPath.section);
    if (!section)
        return 44;
    if (section->kind == Kind::Leg)
        return AP_Get_OrderHeaderTableViewCell::rowHeight(platform::Screen::height());
    if (section->kind == Kind::Traveller) {
        qreal height = 70;
        if (setup->Is_Show_BX != 0)
            height = setup->header.size() == 2 ? 110 : 90;
        if (keyCustomerRows())
            height += 10;
        return height;
    }
    return 44;
}

qreal FillInRows::headerHeight(int section) const
{
    const FillInSetup *setup = m_setup;
    const booking::FormSection *shown = setup->form()->section(section);
    if (!shown)
        return 5;
    switch (shown->header) {
    case booking::FormSection::Header::Travellers:
    case booking::FormSection::Header::Approval:
        return 44;
    case booking::FormSection::Header::None:
        break;
    }
    // Without the approval header, what follows the contact sits close under it.
    const booking::FormSection *above = setup->form()->section(section - 1);
    if (above && above->kind == Kind::Contact) {
        const bool check = !setup->mainDataArray.isEmpty() && setup->mainDataArray.first().needsApproval();
        return check ? 0.5 * platform::Screen::height() / 667 : 0.5 * platform::Screen::width() / 375;
    }
    return 6;
}

qreal FillInRows::footerHeight(int section) const
{
    const booking::FormSection *shown = m_setup->form()->section(section);
    return shown && shown->kind == Kind::Contact ? 6 : 0.5 * platform::Screen::height() / 667;
}

QWidget *FillInRows::headerView(int section) const
{
    const FillInSetup *setup = m_setup;
    const booking::FormSection *shown = setup->form()->section(section);
    if (!shown)
        return nullptr;
    if (shown->header == booking::FormSection::Header::Travellers) {
        auto *view = new FillInTravellerHeaderView(int(setup->travellers().size()), platform::Screen::width());
        QPointer<FillInActions> actions(m_actions);
        view->addUserName = [actions] {
            if (actions)
                actions->addUserName();
        };
        return view;
    }
    if (shown->header == booking::FormSection::Header::Approval)
        return ui::header();
    return nullptr;
}
