/*
 * Turns the booking form held by the set-up into table rows, heights and headers. A call looks up
 * its section in the form and branches on the section's kind or header, so the table follows the
 * form as it is at that moment. Legs get a cell of the page's own; travellers get either a shared
 * cell with insurance laid over it or a key customer's cell; other kinds go to the shared drawer.
 * The user's choices are not kept here: the cells' signals are wired to the actions object, and a
 * changed form shows once the table asks for its cells again.
 */
#include "FillInRows.h"

#include "AP_Get_OrderHeaderTableViewCell.h"
#include "FillInActions.h"
#include "FillInSetup.h"
#include "FillInTravellerHeaderView.h"

#include "booking/AP_User_NameTableViewCell.h"
#include "booking/FormCells.h"
#include "booking/OrderForm.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "travellers/KeyCustomerTravellerCell.h"
#include "ui/Button.h"
#include "ui/CustomerRoles.h"
#include "ui/UIViewGeometry.h"

#include <QJsonObject>
#include <QLabel>

namespace {

using booking::Kind;

// Sets the font alone; the rest of the look keeps its defaults.
booking::FormLook look()
{
    booking::FormLook look;
    look.font = platform::Fonts::system(14);
    return look;
}

} // namespace

// The set-up's form must exist by now, since the drawer takes it here. The set-up and the actions
// are kept as plain pointers and have to outlive this object.
FillInRows::FillInRows(FillInSetup *setup, FillInActions *actions, QObject *page)
    : m_setup(setup)
    , m_actions(actions)
    , m_cells(new booking::FormCells(setup->form(), look(), page))
{
    // The page is the two fields' delegate, and hears the insurance buttons.
    QObject::connect(m_cells, &booking::FormCells::cellMade, page, [actions](Kind kind, platform::TableViewCell *cell) {
        // The two text fields are told apart by kind, the traveller row by its class. Key customer
        // rows do not come through here; keyCustomerCell wires its own signals.
        if (kind == Kind::Contact)
            actions->attachTextField(booking::FormCells::entryField(cell), FillInActions::ContactField);
        else if (kind == Kind::AuthorisationNumber)
            actions->attachTextField(booking::FormCells::entryField(cell), FillInActions::AuthorisationField);
        else if (auto *traveller = qobject_cast<AP_User_NameTableViewCell *>(cell))
            QObject::connect(traveller, &AP_User_NameTableViewCell::blockUser_Name, actions,
                             &FillInActions::openInsurance);
    });
    QObject::connect(m_cells, &booking::FormCells::travellerDeleted, actions, &FillInActions::deleteUser);
}

QString FillInRows::goString() const
{
    const auto &legs = m_setup->header;
    return legs.isEmpty() ? QString() : legs[0].a2 + legs[0].KEY;
}

// Empty unless there is a second leg, so a one-way trip does not read past the list.
QString FillInRows::toString() const
{
    const auto &legs = m_setup->header;
    return legs.size() < 2 ? QString() : legs[1].a2 + legs[1].KEY;
}

// Both texts go in with one arg call, so a percent sign in the flight text is not taken for a
// placeholder. Flight "AB123" with copies "2" gives "AB123  2份X30元▼"; empty copies show as 0.
QString FillInRows::insuranceTitle(const QString &flight, const QString &copies)
{
    return QStringLiteral("%1  %2份X30元▼").arg(flight, copies.isEmpty() ? QStringLiteral("0") : copies);
}

// Decides both the cell class and the extra height of traveller rows, so the two stay in step. A
// private trip uses the ordinary rows whatever the customer's role.
bool FillInRows::keyCustomerRows() const
{
    const FillInSetup *setup = m_setup;
    return !setup->privateTrip() && CustomerRoles::has(setup->userNumber, QStringLiteral("keyCustomer"));
}

platform::TableViewCell *FillInRows::cell(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    const booking::FormSection *section = m_setup->form()->section(indexPath.section);
    if (!section)
        return nullptr;
    if (section->kind == Kind::Leg)
        return legCell(tableView, indexPath.row);
    if (section->kind == Kind::Traveller)
        return travellerCell(tableView, indexPath);
    return m_cells->cell(tableView, indexPath);
}

platform::TableViewCell *FillInRows::legCell(platform::TableView *tableView, int row)
{
    auto *cell = qobject_cast<AP_Get_OrderHeaderTableViewCell *>(
        tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Header1")));
    // A reused cell already has its style and border, so they are set once at creation. The border
    // is 0.5 on a screen 667 high and grows with it: a height of 1334 gives 1.
    if (!cell) {
        cell = new AP_Get_OrderHeaderTableViewCell(QStringLiteral("Header1"));
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->setBorder(0.5 * platform::Screen::height() / 667, QColor(199, 199, 199));
    }
    const auto &legs = m_setup->header;
    // The form's leg rows and the set-up's legs are separate lists, so the index is checked before
    // reading.
    if (row < legs.size()) {
        cell->setModel(legs[row]);
        cell->setDataSource(legs[row].h9);
    }
    cell->setLegRow(row);
    return cell;
}

// A traveller as the form draws one, with the insurance copies of each leg.
platform::TableViewCell *FillInRows::travellerCell(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    if (keyCustomerRows())
        return keyCustomerCell(tableView, indexPath.row);
    auto *cell = qobject_cast<AP_User_NameTableViewCell *>(m_cells->cell(tableView, indexPath));
    if (!cell)
        return nullptr;
    const QVariantMap traveller = m_setup->travellers().value(indexPath.row);
    // The tag carries leg and traveller to openInsurance: row 2 gets 9302 outbound and 9402
    // return. It is set on each draw because cells are reused and rows shift after a deletion. The
    // two ranges stay apart for up to 100 travellers.
    cell->insurance->setProperty("tag", indexPath.row + 9300);
    cell->returnTrip->setProperty("tag", indexPath.row + 9400);
    cell->insurance->setTitle(insuranceTitle(goString(), traveller.value(QStringLiteral("userGO")).toString()));
    cell->returnTrip->setTitle(insuranceTitle(toString(), traveller.value(QStringLiteral("userTO")).toString()));
    cell->showInsurance(m_setup->Is_Show_BX != 0, int(m_setup->header.size()));
    return cell;
}

// A key customer's traveller: the row of its own, with the cost centre.
platform::TableViewCell *FillInRows::keyCustomerCell(platform::TableView *tableView, int row)
{
    const QString identifier = QStringLiteral("SpecialTravellerCell63045");
    auto *cell = qobject_cast<SpecialTravellerCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new SpecialTravellerCell(platform::TableViewCell::Style::Value1, identifier);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        // Connected at creation alone: connecting again on reuse would make one tap act several
        // times, and a repeated deleteUser would remove further travellers.
        QObject::connect(cell, &SpecialTravellerCell::bx_block, m_actions, &FillInActions::openInsurance);
        QObject::connect(cell, &SpecialTravellerCell::specialTraveller_block, m_actions, &FillInActions::deleteUser);
    }
    // A row past the list gives an empty map, so its buttons show 0 copies.
    const QVariantMap traveller = m_setup->travellers().value(row);
    const bool offered = m_setup->Is_Show_BX != 0;
    cell->setMainDict(QJsonObject::fromVariantMap(traveller));
    cell->go_BX->setProperty("tag", row + 9300);
    cell->to_BX->setProperty("tag", row + 9400);
    // The delete button carries the bare row, without the offsets of the insurance buttons, since
    // deleteUser takes a row index.
    cell->deleget->setProperty("tag", row);
    cell->hyx_BX->setHidden(!offered);
    cell->go_BX->setHidden(!offered);
    cell->to_BX->setHidden(!offered || m_setup->header.size() < 2);
    cell->go_BX->setTitle(insuranceTitle(goString(), traveller.value(QStringLiteral("userGO")).toString()));
    cell->to_BX->setTitle(insuranceTitle(toString(), traveller.value(QStringLiteral("userTO")).toString()));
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
        // Without insurance a traveller takes 70; with it 90, or 110 when there are two legs to
        // insure. A key customer's row adds 10, so a return trip with insurance comes to 120.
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
        // A company order that needs approval has its department section here, and that has
        // already returned 44 above. With the sections as FillInSections builds them, the first
        // value is therefore reached on private trips.
        const bool check = !setup->mainDataArray.isEmpty() && setup->mainDataArray.first().needsApproval();
        return check ? 0.5 * platform::Screen::height() / 667 : 0.5 * platform::Screen::width() / 375;
    }
    return 6;
}

// The gap under the contact is 6; other sections, and an unknown one, get a thin line scaled to
// the screen.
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
        // The view takes the traveller count as it is now, so the header has to be asked for again
        // after the travellers change. Each call makes a new view, which is why the signal is
        // connected here.
        auto *view = new FillInTravellerHeaderView(int(setup->travellers().size()), platform::Screen::width());
        QObject::connect(view, &FillInTravellerHeaderView::addUserName, m_actions, &FillInActions::addUserName);
        return view;
    }
    if (shown->header == booking::FormSection::Header::Approval)
        return ui::header();
    return nullptr;
}
