#include "FillInRows.h"

#include "AP_FillInTheOrderTableViewController.h"
#include "AP_Get_OrderHeaderTableViewCell.h"
#include "AP_User_NameTableViewCell.h"
#include "FillInActions.h"
#include "FillInSetup.h"
#include "FillInSubmission.h"
#include "FillInTravellerHeaderView.h"
#include "TableViewTELCell.h"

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

const QString Placeholder = QStringLiteral("请选择原因");
const QString Grey = QStringLiteral("#c7c7c7");
const QString Dark = QStringLiteral("#333333");
const QString Red = QStringLiteral("#FF0000");

void colour(QLabel *label, const QString &color)
{
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
}

bool on(const QString &flag)
{
    return flag.toInt() != 0;
}

} // namespace

FillInRows::FillInRows(AP_FillInTheOrderTableViewController *page)
    : m_page(page)
{
}

QString FillInRows::goString() const
{
    const auto &legs = m_page->setup()->header;
    return legs.isEmpty() ? QString() : legs[0].a2 + legs[0].KEY;
}

QString FillInRows::toString() const
{
    const auto &legs = m_page->setup()->header;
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
    const FillInSetup *setup = m_page->setup();
    return !setup->privateTrip() && CustomerRoles::has(setup->userNumber, QStringLiteral("keyCustomer"));
}

platform::TableViewCell *FillInRows::cell(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    FillInSetup *setup = m_page->setup();
    if (indexPath.section >= setup->totalArr.size())
        return nullptr;
    const FillInSection &section = setup->totalArr[indexPath.section];
    const QVariantMap row = section.model.value(indexPath.row);
    const int kind = section.type.toInt();
    switch (kind) {
    case 0:
        return legCell(tableView, indexPath.row);
    case 1:
        return travellerCell(tableView, indexPath.row);
    case 2:
        return contactCell(tableView, indexPath);
    case 9:
        return authorisationCell(tableView);
    default:
        break;
    }

    platform::TableViewCell *cell = nullptr;
    const AP_IsShowIsWriteModel flags = setup->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    const QString subTitle = row.value(QStringLiteral("subTitle")).toString();
    if (kind == 3) {
        cell = valueCell(tableView, QStringLiteral("Header5"));
        cell->imageView()->setPixmap(platform::Images::named(QStringLiteral("kongbai_18x18dp")));
        cell->textLabel()->setText(m_page->approverLevels()->rowLabel(indexPath.section, indexPath.row));
        cell->detailTextLabel()->setText(subTitle);
        colour(cell->textLabel(), QStringLiteral("#6d6d6d"));
        colour(cell->detailTextLabel(), Dark);
    } else if (kind == 4) {
        cell = valueCell(tableView, QStringLiteral("Header6"));
        cell->imageView()->setPixmap(platform::Images::named(row.value(QStringLiteral("headImg")).toString()));
        const QString title = row.value(QStringLiteral("title")).toString();
        cell->textLabel()->setText(title);
        QString placeholder = QStringLiteral("请选择原因");
        bool required = false;
        if (title == QStringLiteral("给审批部门留言")) {
            placeholder = QStringLiteral("请输入留言");
        } else if (title == QStringLiteral("差旅事项说明")) {
            placeholder = QStringLiteral("请选择说明");
            required = on(flags.Is_Write_TRAVELCONTENT) && !setup->privateTrip();
        } else {
            required = on(flags.Is_Write_Order_Content);
        }
        const bool unset = subTitle.isEmpty() || subTitle == placeholder;
        cell->detailTextLabel()->setText(unset ? placeholder : subTitle);
        colour(cell->detailTextLabel(), unset ? Grey : Dark);
        colour(cell->textLabel(), required ? Red : QStringLiteral("#6d6d6d"));
    } else if (kind >= 5 && kind <= 8) {
        cell = valueCell(tableView, QStringLiteral("Header%1").arg(kind + 2));
        cell->imageView()->setPixmap(platform::Images::named(QStringLiteral("ico_reason")));
        const QString shown = kind == 5 ? subTitle : shownReason(subTitle);
        cell->textLabel()->setText(row.value(QStringLiteral("title")).toString());
        cell->detailTextLabel()->setText(shown);
        colour(cell->detailTextLabel(), shown == Placeholder ? Grey : Dark);
        colour(cell->textLabel(), Red);
    } else if (kind == 10) {
        cell = valueCell(tableView, QStringLiteral("Header11"));
        cell->imageView()->setPixmap(platform::Images::named(QStringLiteral("icon_selectpay")));
        cell->textLabel()->setText(row.value(QStringLiteral("title")).toString());
        cell->detailTextLabel()->setText(subTitle);
        colour(cell->detailTextLabel(), Dark);
        colour(cell->textLabel(), Red);
    } else {
        cell = tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Empty"));
        if (!cell)
            cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("Empty"));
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
    const auto &legs = m_page->setup()->header;
    if (row < legs.size()) {
        cell->setModel(legs[row]);
        cell->setDataSource(legs[row].h9);
    }
    cell->setLegRow(row);
    return cell;
}

platform::TableViewCell *FillInRows::travellerCell(platform::TableView *tableView, int row)
{
    FillInSetup *setup = m_page->setup();
    const QVariantMap traveller = setup->travellers().value(row);
    const bool offered = setup->Is_Show_BX != 0;
    const int legs = int(setup->header.size());
    const QString goTitle = insuranceTitle(goString(), traveller.value(QStringLiteral("userGO")).toString());
    const QString toTitle = insuranceTitle(toString(), traveller.value(QStringLiteral("userTO")).toString());
    QPointer<AP_FillInTheOrderTableViewController> page(m_page);
    auto openInsurance = [page](int tag, int leg) {
        if (page)
            page->actions()->openInsurance(tag, leg);
    };
    auto deleteUser = [page](int tag) {
        if (page)
            page->actions()->deleteUser(tag);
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

platform::TableViewCell *FillInRows::contactCell(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    auto *cell =
        static_cast<ContactPhoneCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Header4")));
    if (!cell) {
        cell = new ContactPhoneCell(platform::TableViewCell::Style::Default, QStringLiteral("Header4"));
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        colour(cell->leftLabel(), QStringLiteral("#6d6d6d"));
        cell->textFileRight()->setStyleSheet(QStringLiteral("background: transparent; color: #333333;"));
        cell->textFileRight()->setProperty("tag", 222);
        m_page->actions()->attachTextField(cell->textFileRight(), 222);
    }
    QPointer<AP_FillInTheOrderTableViewController> page(m_page);
    cell->blockTEL = [page, indexPath](const QString &text) {
        if (!page || indexPath.section >= page->setup()->totalArr.size())
            return;
        QList<QVariantMap> &rows = page->setup()->totalArr[indexPath.section].model;
        if (indexPath.row < rows.size())
            rows[indexPath.row].insert(QStringLiteral("linkerUser"), text);
    };
    const QVariantMap row = m_page->setup()->totalArr[indexPath.section].model.value(indexPath.row);
    cell->textFileRight()->setText(row.value(QStringLiteral("linkerUser")).toString());
    return cell;
}

platform::TableViewCell *FillInRows::authorisationCell(platform::TableView *tableView)
{
    FillInSetup *setup = m_page->setup();
    auto *cell =
        static_cast<TableViewTELCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Header12")));
    if (!cell) {
        cell = new TableViewTELCell(QStringLiteral("Header12"));
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->textFild->setProperty("tag", 111);
        m_page->actions()->attachTextField(cell->textFild, 111);
        QPointer<AP_FillInTheOrderTableViewController> page(m_page);
        cell->telBlock = [page](const QString &text) {
            if (!page)
                return;
            for (FillInSection &section : page->setup()->totalArr)
                if (section.type == QLatin1String("9") && !section.model.isEmpty())
                    section.model[0].insert(QStringLiteral("subTitle"), text);
            page->submission()->nextDict.insert(QStringLiteral("ORDER_TRAVELNO"), QStringLiteral(""));
        };
    }
    const FillInSection *section = setup->sectionOfType(QStringLiteral("9"));
    const QString number = section ? section->model.value(0).value(QStringLiteral("subTitle")).toString() : QString();
    if (!number.isEmpty())
        cell->textFild->setText(number);
    if (CustomerRoles::has(setup->userNumber, QStringLiteral("aboveEightyReason")))
        colour(cell->title, Red);
    return cell;
}

qreal FillInRows::rowHeight(const platform::IndexPath &indexPath) const
{
    const FillInSetup *setup = m_page->setup();
    if (indexPath.section >= setup->totalArr.size())
        return 44;
    const QString type = setup->totalArr[indexPath.section].type;
    if (type == QLatin1String("0"))
        return AP_Get_OrderHeaderTableViewCell::rowHeight(platform::Screen::height());
    if (type == QLatin1String("1")) {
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
    const FillInSetup *setup = m_page->setup();
    if (setup->totalArr.isEmpty())
        return 5;
    if (section == 1)
        return 44;
    if (section == 3) {
        const bool check = !setup->mainDataArray.isEmpty() && setup->mainDataArray.first().needsApproval();
        if (!check)
            return 0.5 * platform::Screen::width() / 375;
        return setup->privateTrip() ? 0.5 * platform::Screen::height() / 667 : 44;
    }
    return 6;
}

qreal FillInRows::footerHeight(int section) const
{
    return section == 2 ? 6 : 0.5 * platform::Screen::height() / 667;
}

QWidget *FillInRows::headerView(int section) const
{
    const FillInSetup *setup = m_page->setup();
    if (section >= setup->totalArr.size())
        return nullptr;
    const QString head = setup->totalArr[section].head;
    if (head == QLatin1String("1")) {
        auto *view = new FillInTravellerHeaderView(int(setup->travellers().size()), platform::Screen::width());
        QPointer<AP_FillInTheOrderTableViewController> page(m_page);
        view->addUserName = [page] {
            if (page)
                page->actions()->addUserName();
        };
        return view;
    }
    if (head == QLatin1String("2"))
        return ui::header();
    return nullptr;
}
