/*
 * Shows the order form as a grouped table and answers the table's questions about sections, rows,
 * heights and headers from the set-up each time, keeping no row data itself. The shared FormCells
 * draw the rows, except the room count, which has its own cell. Row selection, the room cell and
 * the guest header are passed on to the page as signals, while deleting a guest goes straight to
 * the form. The height and the view of a header are asked for separately, so the two methods must
 * branch alike.
 */
#include "HotelFillInTable.h"

#include "HeaderLabelText.h"
#include "HotelFillInRoomCell.h"
#include "HotelFillInSetup.h"
#include "HotelGuestHeaderView.h"

#include "booking/FormCells.h"
#include "booking/OrderForm.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "ui/UIViewGeometry.h"

#include <QLabel>

using booking::FormSection;
using booking::Kind;

namespace {

booking::FormLook look(bool agreement)
{
    booking::FormLook look;
    look.font = platform::Fonts::system(14);
    // The phone row is the one part of the look that differs between the two pages.
    look.phone = agreement ? booking::FormLook::Phone::Tel : booking::FormLook::Phone::ContactPhone;
    look.number = booking::FormLook::Number::Authorization;
    look.travellers = booking::FormLook::Travellers::Guests;
    return look;
}

} // namespace

HotelFillInTable::HotelFillInTable(HotelFillInSetup *setup, bool agreement, QWidget *page)
    : QObject(page)
    , m_setup(setup)
    , m_cells(new booking::FormCells(setup->form(), look(agreement), this))
    , m_view(new platform::TableView(platform::TableView::Style::Grouped, page))
{
    m_view->setAccessibleName(QStringLiteral("填写订单表"));
    m_view->setBackgroundColor(QColor(0xeb, 0xeb, 0xeb));
    m_view->setDataSource(this);
    m_view->setDelegate(this);
    // The form alone is changed here; the guest count in the header is read from it when the
    // header is next built.
    connect(m_cells, &booking::FormCells::travellerDeleted, setup->form(), &booking::OrderForm::removeTraveller);
}

void HotelFillInTable::reload()
{
    // A hidden table is skipped, so changes made meanwhile need another reload() once it is shown.
    if (m_view && !m_view->isHidden())
        m_view->reloadData();
}

int HotelFillInTable::numberOfSections(platform::TableView *)
{
    return m_setup->form()->sectionCount();
}

int HotelFillInTable::numberOfRowsInSection(platform::TableView *, int section)
{
    return m_setup->form()->rowCount(section);
}

platform::TableViewCell *HotelFillInTable::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                 const platform::IndexPath &indexPath)
{
    const booking::FormRow *row = m_setup->form()->rowAt(indexPath.section, indexPath.row);
    // Tested by kind, not by position, because the sections vary with the facts of the order. A
    // null row falls through to the shared cells.
    if (row && row->kind == Kind::Rooms)
        return roomsCell(tableView, row->value);
    return m_cells->cell(tableView, indexPath);
}

platform::TableViewCell *HotelFillInTable::roomsCell(platform::TableView *tableView, const QString &rooms)
{
    auto *cell = qobject_cast<HotelFillInRoomCell *>(
        tableView->dequeueReusableCellWithIdentifier(HotelFillInRoomCell::Identifier));
    // The signal is connected only when a cell is made. A reused cell keeps its connection, and
    // connecting again would emit roomBlock twice for one tap.
    if (!cell) {
        cell = new HotelFillInRoomCell;
        connect(cell, &HotelFillInRoomCell::roomBlock, this, &HotelFillInTable::roomBlock);
    }
    // Set for new and reused cells alike, since a reused one still shows the earlier count.
    cell->roomNumber->setText(QStringLiteral("%1间").arg(rooms));
    return cell;
}

qreal HotelFillInTable::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const FormSection *section = m_setup->form()->section(indexPath.section);
    return section && section->kind == Kind::Traveller ? 70 : 44;
}

qreal HotelFillInTable::heightForHeaderInSection(platform::TableView *, int section)
{
    const FormSection *shown = m_setup->form()->section(section);
    if (!shown)
        return 0.6;
    // The guarantee notice sits above the room count. Its height is measured from the same text
    // and width that viewForHeaderInSection() gives the label; if one changes, the other must too,
    // or the text no longer fits.
    if (shown->kind == Kind::Rooms)
        return m_setup->noticeShown()
            ? HeaderLabelText::ruleHeight(m_setup->isVerificationDB, platform::Screen::width()) + 40
            : 0.6;
    if (shown->header == FormSection::Header::Travellers || shown->header == FormSection::Header::Approval)
        return 44;
    return 0.6;
}

QWidget *HotelFillInTable::viewForHeaderInSection(platform::TableView *, int section)
{
    const FormSection *shown = m_setup->form()->section(section);
    if (!shown)
        return nullptr;
    if (shown->kind == Kind::Rooms) {
        // Same condition as for the height: without a notice there is no view and only the thin
        // 0.6 gap remains.
        if (!m_setup->noticeShown())
            return nullptr;
        auto *notice = new HeaderLabelText;
        notice->setRule(m_setup->isVerificationDB, platform::Screen::width());
        return notice;
    }
    if (shown->header == FormSection::Header::Travellers) {
        // The count is handed over as a plain number, so this header does not follow the form;
        // after adding or removing a guest a new one has to be built.
        auto *guests = new HotelGuestHeaderView(int(m_setup->form()->travellers().size()), platform::Screen::width());
        connect(guests, &HotelGuestHeaderView::addUserName, this, &HotelFillInTable::addUserName);
        return guests;
    }
    if (shown->header == FormSection::Header::Approval)
        return ui::header();
    return nullptr;
}

void HotelFillInTable::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    emit didSelectRow(indexPath);
}
