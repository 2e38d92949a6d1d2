/*
 * Shows the signed-in user's record as a grouped table and opens the editor behind a row. Each
 * appearance redraws the table and asks for the record; the reply goes through fill into three
 * value lists, which valueAt hands to the cells, and leaving the page empties them. The sex is the
 * one value changed on the page itself: the row shows the pick at once, the save follows, and a
 * save that is not taken puts the former value back. The lists, the row table and the selection
 * handler all go by the same section and row numbers.
 */
#include "UserInformationViewController.h"

#include "AccountOperations.h"
#include "AccountReaders.h"
#include "CardViewController.h"
#include "CertificateViewController.h"
#include "EmailViewController.h"
#include "InformationNameViewController.h"
#include "PhoneViewController.h"
#include "ProfileViews.h"
#include "UserInformationModel.h"
#include "platform/Alert.h"

#include "net/DataBase.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/DatePoor.h"
#include "ui/GroupedTable.h"
#include "ui/Push.h"
#include "ui/TableViewPop.h"
#include "ui/UIViewGeometry.h"
#include "ui/ValueCell.h"

#include <QLabel>

namespace {

// The place of an entry in kRows is its section and row. The order in fill and the number pairs in
// didSelectRowAtIndexPath follow it, so a moved row has to move in all three.
struct RowLook
{
    const char *icon;
    const char *title;
};

// Section 0 shows the head picture in place of an icon.
const QList<QList<RowLook>> kRows{
    {{"", "   头像"}},
    {{"ico_user_name", "姓名"}, {"ico_sex", "性别"}},
    {{"ico_certificate", "证件"}, {"ico_phone", "手机"}, {"ico_email", "邮箱"}, {"ico_card", "里程卡"}},
    {{"ico_ent", "企业"}, {"ico_dep", "部门"}, {"ico_number", "员工编号"}},
};

const QString kMale = QStringLiteral("男");
const QString kFemale = QStringLiteral("女");

QString orBlank(const QString &value)
{
    return value.isEmpty() ? QStringLiteral(" ") : value;
}

QString orNone(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("无") : value;
}

// The sex can arrive as a code or as the text itself, because keepGender sends the picked text.
// "1" becomes "男", "2" becomes "女", and other text passes unchanged.
QString sexText(const QString &sex)
{
    if (sex == QLatin1String("1"))
        return kMale;
    if (sex == QLatin1String("2"))
        return kFemale;
    return orBlank(sex);
}

} // namespace

UserInformationViewController::UserInformationViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

UserInformationViewController::Layout UserInformationViewController::layout(int W, int H)
{
    // The sizes are shares of the height below a 64 high bar. With H = 667, C is 603: the table
    // starts at 10 and is 593 high, and each footer is 10.
    const qreal C = H - 64;
    Layout l;
    l.table = QRectF(0, C * 10 / 603, W, C * 593 / 603).toRect();
    l.footerHeight = C * 10 / 603;
    return l;
}

void UserInformationViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("修改个人信息"));
    // Read only here, so it has to be set before the view loads.
    if (!leftViewPersent.isEmpty())
        navigationItem().setLeftBarButtonItem(
            platform::BarButtonItem::withImage(QStringLiteral("ico_left_white_max"), [this] { returnController(); }));
    // Comes before the table is made, because the table asks this page for its footer heights.
    m_frames = layout(platform::Screen::width(), platform::Screen::height());
    view()->setPalette(QPalette(QColor(235, 235, 235)));

    tableView = ui::groupedTable(m_frames.table, this, view());
}

void UserInformationViewController::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    // The lists are still empty here, so the rows show their titles without values until the reply
    // fills them.
    tableView->reloadData();
    readInformationData();
}

void UserInformationViewController::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    // Empty lists also keep chooseGender from opening until a record is shown again.
    tabOneArr.clear();
    tabTwoArr.clear();
    tabThreeArr.clear();
}

void UserInformationViewController::readInformationData()
{
    account::userInformation(this, [this](const net::Reply &reply) {
        fill(reply);
        tableView->reloadData();
    });
}

void UserInformationViewController::fill(const net::Reply &reply)
{
    auto read = account::readUserInformation(reply);
    // Without a reply every value is a blank but the placeholders.
    const UserInformationModel model = read.succeeded() ? std::move(read.data) : UserInformationModel{};
    const SysUserModel &user = model.Sys_User;
    const SysOrgModel &org = model.Sys_Org;
    // The entries stand in the row order of kRows. With an empty model section 1 gets two blanks,
    // section 2 gets "证件", two blanks and "里程卡", and section 3 gets a blank and "无" twice.
    tabOneArr = {orBlank(user.USER_NAME), sexText(user.USER_SEX)};
    tabTwoArr = {
        model.Sys_User_NO.isEmpty() ? QStringLiteral("证件")
                                    : orBlank(DatePoor::stringNSMakeRange(model.Sys_User_NO.first().USERNO_NO)),
        orBlank(user.USER_PHONE), orBlank(user.USER_EMAIL),
        model.Sys_User_Mileage.isEmpty() ? QStringLiteral("里程卡") : orBlank(model.Sys_User_Mileage.first().UM_NO)};
    tabThreeArr = {orBlank(model.ENAME), orNone(org.O_NAME), orNone(org.O_NO)};
}

QString UserInformationViewController::valueAt(const platform::IndexPath &indexPath) const
{
    switch (indexPath.section) {
    case 1:
        // QStringList::value gives an empty string past the end, so cells can be built while the
        // lists are empty.
        return tabOneArr.value(indexPath.row);
    case 2:
        return tabTwoArr.value(indexPath.row);
    case 3:
        return tabThreeArr.value(indexPath.row);
    default:
        return {};
    }
}

QString UserInformationViewController::headPicture() const
{
    if (tabOneArr.isEmpty())
        return {};
    const QString sex = tabOneArr.value(1);
    return sex == kMale || sex == QLatin1String("1") ? QStringLiteral("user_man") : QStringLiteral("user_woman");
}

// Needs a filled tabOneArr, which its caller chooseGender checks. The old value is taken before
// the row is overwritten and travels with the request, so that genderSaved can restore it.
void UserInformationViewController::keepGender()
{
    const QString before = tabOneArr.value(1);
    tabOneArr[1] = gender;
    tableView->reloadData();
    const QJsonObject user{{"USER_UID", DataBase().senderWithOpenRight_ID().value_or(QString())}, {"USER_SEX", gender}};
    account::saveUser(user, this, [this, before](const net::Reply &reply) { genderSaved(reply, before); });
}

// The row is put back only while it still holds the last pick. After the page was left the list is
// empty, and a newer record may have put another value there. For example, "女" changed to "男" and
// not taken shows "女" again.
void UserInformationViewController::genderSaved(const net::Reply &reply, const QString &before)
{
    const auto read = account::readUserSaved(reply);
    if (read.outcome == account::SaveOutcome::Saved)
        return; // the row already shows the pick
    // Not taken: the row goes back to what the service still keeps.
    if (tabOneArr.size() > 1 && tabOneArr.at(1) == gender) {
        tabOneArr[1] = before;
        tableView->reloadData();
    }
    platform::Alert::show(read.message, QString(), {});
}

void UserInformationViewController::returnController()
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->dismissViewController(true);
}

void UserInformationViewController::chooseGender()
{
    if (tabOneArr.size() < 2)
        return; // nothing to change before the record is shown
    TableViewPop *pop = TableViewPop::popView();
    pop->setDataSource({kMale, kFemale});
    pop->setSeleString(tabOneArr.at(1));
    // The size is checked again on the pick, because the page may have emptied its lists while the
    // choice was open.
    connect(pop, &TableViewPop::popSelectedBlock, this, [this](const QString &picked) {
        if (tabOneArr.size() < 2)
            return;
        gender = picked;
        keepGender();
    });
}

int UserInformationViewController::numberOfSections(platform::TableView *)
{
    return int(kRows.size());
}

int UserInformationViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    return int(kRows.value(section).size());
}

platform::TableViewCell *UserInformationViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                              const platform::IndexPath &indexPath)
{
    static const QString identifier = QStringLiteral("UserInformationCell");
    // A reused cell still carries the look of its former row, so the icon, texts, font and
    // accessory are set below for new and reused cells alike.
    platform::TableViewCell *cell = table->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, identifier);
    const RowLook row = kRows.value(indexPath.section).value(indexPath.row);
    const QString icon = indexPath.section == 0 ? headPicture() : QString::fromUtf8(row.icon);
    ui::fillValueCell(cell, icon, QString::fromUtf8(row.title), valueAt(indexPath),
                      ui::rowFont(QStringLiteral("Arial")));
    cell->textLabel()->setFont(ui::rowFont());
    // The company rows of section 3 have no editor, so they carry no arrow.
    cell->setAccessoryType(indexPath.section == 3 ? platform::TableViewCell::AccessoryType::None
                                                  : platform::TableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}

qreal UserInformationViewController::heightForRowAtIndexPath(platform::TableView *,
                                                             const platform::IndexPath &indexPath)
{
    return indexPath.section == 0 ? 80 : 44;
}

qreal UserInformationViewController::heightForHeaderInSection(platform::TableView *, int)
{
    return 1;
}

qreal UserInformationViewController::heightForFooterInSection(platform::TableView *, int)
{
    return m_frames.footerHeight;
}

void UserInformationViewController::didSelectRowAtIndexPath(platform::TableView *table,
                                                            const platform::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // The pair is section and row as in kRows; a row not named here is only deselected. An editor
    // needs no callback to this page, since coming back fetches the record again.
    const std::pair<int, int> row{indexPath.section, indexPath.row};
    if (row == std::pair(1, 0))
        ui::push(this, new InformationNameViewController);
    else if (row == std::pair(1, 1))
        chooseGender();
    else if (row == std::pair(2, 0))
        ui::push(this, new CertificateViewController);
    else if (row == std::pair(2, 1))
        ui::push(this, new PhoneViewController);
    else if (row == std::pair(2, 2))
        ui::push(this, new EmailViewController);
    else if (row == std::pair(2, 3))
        ui::push(this, new CardViewController);
}
