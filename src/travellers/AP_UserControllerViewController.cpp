/*
 * Edits one traveller's details and hands the result back through block_User. buildRows turns
 * userDict into mainDataArray, whose entries carry a kind number; cells, popup, picker and replies
 * then change the values in that list, while userDict is just read. viewDidLoad starts two
 * requests in sequence, the documents first and then the cost centre. save combines the rows, the
 * header and the remaining dictionary values into one object, emits it and pops the page.
 */
#include "AP_UserControllerViewController.h"

#include "AP_UserHeaderView.h"
#include "AP_User_NameModel.h"
#include "CertificatesView.h"
#include "TravellerRequests.h"

#include "booking/AP_UITableViewTELCell.h"
#include "pickers/AP_ORGControllerTableViewController.h"
#include "platform/BarButtonItem.h"
#include "platform/Cover.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/DatePoor.h"
#include "ui/modifyUserCell.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Flags that were not set count as off, so the optional rows that depend on them stay hidden.
bool flagOn(const std::optional<AP_IsShowIsWriteModel> &flags, QString AP_IsShowIsWriteModel::*field)
{
    return flags && AP_IsShowIsWriteModel::isOn((*flags).*field);
}

} // namespace

AP_UserControllerViewController::AP_UserControllerViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

// The number is the row's lasting identity. Its position shifts with the optional rows, so lookups
// go by kind.
QJsonObject AP_UserControllerViewController::row(int kind, const QString &title, const QString &img,
                                                 const QString &value)
{
    return {{"img", img}, {"title", title}, {"subTitle", value}, {"number", kind}};
}

// A missing key and a value that is not a string both give an empty text: QJsonValue::toString
// does not convert a number such as 5.
QString AP_UserControllerViewController::dictText(const QString &key) const
{
    const QString value = userDict.value(key).toString();
    return value.isNull() ? QStringLiteral("") : value;
}

// Unlike dictText this keeps the value's JSON type and replaces just a missing or null value by an
// empty string.
QJsonValue AP_UserControllerViewController::dictValue(const QString &key) const
{
    const QJsonValue value = userDict.value(key);
    return value.isNull() || value.isUndefined() ? QJsonValue(QStringLiteral("")) : value;
}

// Kinds 0, 1 and 3 are present in every list, the others depend on the flags or on
// showMoreDataStr. The phone, for instance, sits at index 2 without the project row and at index 3
// with it.
QList<QJsonObject> AP_UserControllerViewController::buildRows() const
{
    QList<QJsonObject> rows;
    // Must stay first: showDocuments, didSelectRowAtIndexPath and resultDictionary address the
    // document row by index 0. Its text is type/number, which resultDictionary splits again.
    rows.append(
        row(0, "证件信息", "ico_certificate", QStringLiteral("%1/%2").arg(dictText("userType"), dictText("userNo"))));
    rows.append(row(1, "成本中心", "ico_dep", dictText("CenterName")));
    // showMoreDataStr brings in the project row even with the flag off, and further down it leaves
    // out the mileage card.
    if (flagOn(showWriteArray, &AP_IsShowIsWriteModel::Is_Show_ProjectNo) || showMoreDataStr)
        rows.append(row(2, "项目编号", "ico_number", dictText("PE_PROJECTNO")));
    rows.append(row(3, "手机号", "ico_phone", dictText("USER_PHONE")));
    if (!showMoreDataStr)
        rows.append(row(4, "里程卡", "ico_card", ""));
    if (flagOn(showWriteArray, &AP_IsShowIsWriteModel::Is_Show_CHECKUSER))
        rows.append(row(5, "审核人     ", "ico_certificate_type", ""));
    if (flagOn(showWriteArray, &AP_IsShowIsWriteModel::Is_Show_AREA))
        rows.append(row(6, "区域     ", "ico_ent", ""));
    if (flagOn(showWriteArray, &AP_IsShowIsWriteModel::Is_Show_UATP_CARDNO))
        rows.append(row(7, "UATP卡号     ", "ico_certificate", ""));
    if (flagOn(showWriteArray, &AP_IsShowIsWriteModel::Is_Show_UATP_CARDTIME))
        rows.append(row(8, "UATP有效期", "ico_certificate", ""));
    return rows;
}

// Gives a hint for an empty entry; a filled row and kinds without a hint of their own get none.
QString AP_UserControllerViewController::placeholderOfKind(int kind, bool emptyValue) const
{
    if (!emptyValue)
        return {};
    switch (kind) {
    case 2:
        return QStringLiteral("请输入项目编号");
    case 5:
        return QStringLiteral("请填写审核人");
    case 6:
        return QStringLiteral("请输入区域");
    case 7:
        return QStringLiteral("请输入UATP卡号");
    case 8:
        return QStringLiteral("请输入UATP卡有效期");
    default:
        return {};
    }
}

// True if the trip type matches and the dictionary has the CenterName key with no text in it. A
// missing key does not count, although dictText would also return an empty text for it.
bool AP_UserControllerViewController::costCentreFromReply() const
{
    return isType == QStringLiteral("因公") && userDict.contains("CenterName") && dictText("CenterName").isEmpty();
}

// Documents, cost centre and mileage card are display rows; the remaining kinds get a text field.
bool AP_UserControllerViewController::isEntryKind(int kind) const
{
    return kind != 0 && kind != 1 && kind != 4;
}

void AP_UserControllerViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(pageTitle());
    navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withImage(
        QStringLiteral("ico_left_white_max"), [this] { popViewController(); }, this));
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("确定  "), [this] { save(); }, this));
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    view()->setPalette(QPalette(QColor(235, 235, 235)));
    mainTableView = new platform::TableView(platform::TableView::Style::Plain, view());
    mainTableView->setTableFooterView(new QWidget);
    // Selection stays off until the documents have arrived, since the popup lists them.
    mainTableView->setAllowsSelection(false);
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);
    auto *layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mainTableView);
    mainDataArray = buildRows();

    // Created before the request starts, because documentReply writes the user number into it.
    header = new AP_UserHeaderView;
    header->name->setText(dictText("userName"));
    header->org->setText(dictText("orgName"));
    header->tel = dictText("USER_PHONE");
    header->resize(platform::Screen::width(), 60);
    mainTableView->setTableHeaderView(header);
    httpUserName();
}

// Returns -1 for a kind that buildRows left out, which callers have to test.
int AP_UserControllerViewController::rowOfKind(int kind) const
{
    for (int i = 0; i < mainDataArray.size(); ++i)
        if (mainDataArray.at(i).value("number").toInt() == kind)
            return i;
    return -1;
}

// Tells a row that is not there, nullopt, from one that is there but empty. resultDictionary needs
// the difference for the project number.
std::optional<QString> AP_UserControllerViewController::valueOfKind(int kind) const
{
    const int index = rowOfKind(kind);
    if (index < 0)
        return std::nullopt;
    return mainDataArray.at(index).value("subTitle").toString();
}

// Does nothing if the row is absent and stores null as an empty string. The table is not reloaded
// here, so typing does not rebuild the cell in use.
void AP_UserControllerViewController::setValueOfKind(int kind, const QString &value)
{
    const int index = rowOfKind(kind);
    if (index >= 0)
        mainDataArray[index].insert("subTitle", value.isNull() ? QStringLiteral("") : value);
}

void AP_UserControllerViewController::httpUserName()
{
    // One overlay over both requests: the cost centre follows the documents.
    auto loading = std::make_shared<ui::LoadingScope>();
    travellers::travellerData(dictText("userID"), this,
                              [this, loading](const net::Reply &reply) { documentReply(reply, loading); });
}

// Fills in what the first reply brings, then starts the second request. On failure the overlay
// ends here, as no second request follows, and the rows remain unselectable.
void AP_UserControllerViewController::documentReply(const net::Reply &reply, std::shared_ptr<ui::LoadingScope> loading)
{
    const auto read = travellers::readTravellerData(reply);
    if (!read.succeeded()) {
        loading->end();
        return;
    }
    typeArr.append(read.data.documents);
    // Has no effect when the mileage card row is left out, since setValueOfKind ignores absent
    // kinds.
    if (read.data.mileageCard)
        setValueOfKind(4, *read.data.mileageCard);
    // Passes the overlay on, so it must not be used below this line: the pointer has been moved
    // from.
    httpUserNameID(std::move(loading));
    header->userNumber->setText(read.data.userNumber);
    m_selectable = true;
    mainTableView->setAllowsSelection(true);
    mainTableView->reloadData();
}

// Sends the same user id as the first request and gives the overlay to endingLoading along with
// the reply handler.
void AP_UserControllerViewController::httpUserNameID(std::shared_ptr<ui::LoadingScope> loading)
{
    travellers::travellerCostCentre(
        dictText("userID"), this,
        ui::endingLoading(std::move(loading), [this](const net::Reply &reply) { costCentreReply(reply); }));
}

// Takes the cost centre name from the entry with this user's id, and just when the dictionary came
// with an empty one. If several entries match, the last one stays.
void AP_UserControllerViewController::costCentreReply(const net::Reply &reply)
{
    const auto read = travellers::readTravellerCostCentre(reply, costCentreRule());
    if (!read.succeeded())
        return;
    const QString userId = dictText("userID");
    for (const AP_User_NameModel &entry : read.data)
        if (entry.USER_UID == userId && costCentreFromReply())
            setValueOfKind(1, entry.USER_CONSTCENTERNAME);
    mainTableView->reloadData();
}

// Builds a new cell from the row's entry: a display cell for kinds 0, 1 and 4, an entry cell
// otherwise.
platform::TableViewCell *AP_UserControllerViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                                const platform::IndexPath &indexPath)
{
    const QJsonObject entry = mainDataArray.value(indexPath.row);
    const int kind = entry.value("number").toInt();
    const QString value = entry.value("subTitle").toString();
    QFont font;
    font.setPixelSize(14);
    if (!isEntryKind(kind)) {
        auto *cell = new modifyUserCell(platform::TableViewCell::Style::Value1,
                                        QStringLiteral("AP_UserControllerViewController"));
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->icon()->setImageNamed(entry.value("img").toString());
        cell->leftLabel()->setText(entry.value("title").toString());
        // The document text passes through stringNSMakeRange for display; the stored value stays
        // as it was, so the result is taken from the original text.
        cell->rightLabel()->setText(kind == 0 ? DatePoor::stringNSMakeRange(value) : value);
        for (QLabel *label : {cell->leftLabel(), cell->rightLabel()}) {
            label->setFont(font);
            label->setStyleSheet(QStringLiteral("color: #333333;"));
        }
        return cell;
    }
    auto *cell = new AP_UITableViewTELCell(QStringLiteral("STTRID"));
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->leftImg->setImageNamed(entry.value("img").toString());
    cell->leftLabel->setText(entry.value("title").toString());
    cell->textFileRight->setObjectName(QStringLiteral("kind%1").arg(kind));
    cell->textFileRight->setText(value);
    cell->textFileRight->setPlaceholderText(placeholderOfKind(kind, value.isEmpty()));
    cell->textFileRight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->textFileRight->setStyleSheet(QStringLiteral("color: #333333; border: none; background: transparent;"));
    platform::TextField *field = cell->textFileRight;
    // The handlers capture the kind and not the row index, so an edit reaches the right entry
    // wherever that row stands in the list.
    connect(field, &platform::TextField::didEndEditing, this,
            [this, kind, field] { setValueOfKind(kind, field->text()); });
    connect(field, &platform::TextField::didChange, this,
            [this, kind](const QString &text) { setValueOfKind(kind, text); });
    field->shouldReturn = [field] {
        field->resignFirstResponder();
        return true;
    };
    // Clears the stored value and reloads, which draws the row again with its placeholder.
    connect(cell, &AP_UITableViewTELCell::blockTEL, this, [this, kind] {
        setValueOfKind(kind, QString());
        mainTableView->reloadData();
    });
    return cell;
}

// Reacts once the documents have been read. The cost centre row is recognised by its title, so
// that text must stay the same as in buildRows.
void AP_UserControllerViewController::didSelectRowAtIndexPath(platform::TableView *,
                                                              const platform::IndexPath &indexPath)
{
    if (!m_selectable)
        return;
    const QJsonObject entry = mainDataArray.value(indexPath.row);
    if (indexPath.row == 0)
        showDocuments();
    else if (entry.value("title").toString() == QStringLiteral("成本中心"))
        chooseCostCentre();
}

// Offers the documents that were read, with the current one handed over as the selection.
void AP_UserControllerViewController::showDocuments()
{
    hideKeyBoard();
    const int W = platform::Screen::width();
    ChooseBackTableView = platform::Cover::show(QColor(0, 0, 0, 128));
    if (!ChooseBackTableView)
        return;
    connect(ChooseBackTableView, &platform::Cover::tapped, this, [this] { hideKeyBoard(); });
    popView = new CertificatesView;
    popView->title_1->setText(QStringLiteral("请选择证件"));
    // Uses the same type/number form as the entries added below, so the two can be compared as
    // plain text.
    popView->seleStr = mainDataArray.value(0).value("subTitle").toString();
    for (const userTypeModel &document : std::as_const(typeArr))
        popView->dataSource.append(QStringLiteral("%1/%2").arg(document.USERNO_TYPE, document.USERNO_NO));
    // The chosen entry replaces the text of row 0 whole; type and number are separated later, in
    // resultDictionary.
    connect(popView, &CertificatesView::popSelectedBlock, this, [this](const QString &entry) {
        if (!mainDataArray.isEmpty())
            mainDataArray[0].insert("subTitle", entry);
        mainTableView->reloadData();
        if (ChooseBackTableView)
            ChooseBackTableView->remove();
    });
    connect(popView, &CertificatesView::block, this, [this] {
        if (ChooseBackTableView)
            ChooseBackTableView->remove();
    });
    ChooseBackTableView->addCentered(popView, QSize(W - 40, 180));
    // Reloaded last, when the popup's list is complete.
    popView->dataTableView->reloadData();
}

// Opens the picker with the present name and the traveller's dictionary. The choice comes back
// later through its block signal.
void AP_UserControllerViewController::chooseCostCentre()
{
    auto *picker = new AP_ORGControllerTableViewController;
    picker->seleStr = valueOfKind(1).value_or(QString());
    picker->dictData = userDict.toVariantMap();
    connect(picker, &AP_ORGControllerTableViewController::block, this,
            [this](const QString &name, const QString &identifier) {
                // Looked up when the choice arrives, not when the picker opens, so the index fits
                // the list as it is then.
                const int index = rowOfKind(1);
                if (index < 0)
                    return;
                mainDataArray[index].insert("subTitle", name);
                // The id is kept beside the visible name. From then on resultDictionary uses it in
                // place of the orgCenterID that came with the dictionary.
                mainDataArray[index].insert("ORG_ID", identifier);
                mainTableView->reloadData();
            });
    navigationController()->pushViewController(picker, true);
}

void AP_UserControllerViewController::hideKeyBoard()
{
    endEditing();
}

// Assembles the object for the caller: edited values from the rows, names from the header if it
// exists, the rest copied from userDict. Kinds without a row yield an empty string, except the
// project number.
QJsonObject AP_UserControllerViewController::resultDictionary() const
{
    auto valueOr = [this](int kind) { return valueOfKind(kind).value_or(QStringLiteral("")); };
    const QString document = mainDataArray.value(0).value("subTitle").toString();
    // Splits at the first slash, so A/12/3 gives type A and number 12/3. Without a slash the whole
    // text is the type and the number is empty.
    const qsizetype slash = document.indexOf(u'/');
    const int costRow = rowOfKind(1);
    // With costRow at -1, value returns an empty object instead of failing, and the id then falls
    // back to the dictionary.
    const QJsonObject costEntry = mainDataArray.value(costRow);
    QJsonObject result{
        {"PE_AREA", valueOr(6)},
        {"HP_USER_COUNTRY", ""},
        {"PE_TRAVEL_NO", ""},
        {"PE_UATP_CARDNO", valueOr(7)},
        {"PE_UATP_CARDTIME", valueOr(8)},
        {"PE_SAFETYCOUNT", "0"},
        {"PE_SAFETYPRICE", "0"},
        {"orgCenterID",
         costRow >= 0 && costEntry.contains("ORG_ID") ? costEntry.value("ORG_ID").toString() : dictText("orgCenterID")},
        {"userName", header ? header->name->text() : dictText("userName")},
        {"USER_PHONE", valueOr(3)},
        {"email", dictText("email")},
        {"userID", dictText("userID")},
        {"orgID", dictText("orgID")},
        {"userType", slash < 0 ? document : document.left(slash)},
        {"userNo", slash < 0 ? QStringLiteral("") : document.mid(slash + 1)},
        {"PE_CHECKUSER", valueOr(5)},
        {"costName", dictText("costName")},
        {"orgName", header ? header->org->text() : dictText("orgName")},
        {"CenterName", valueOr(1)},
        {"otherName", dictText("otherName")},
        {"userGO", dictValue("userGO")},
        {"userTO", dictValue("userTO")},
        {"PE_DBI", dictText("PE_DBI")},
    };
    // The key is left out altogether when the project row is not shown, so the receiver can tell
    // not asked from left empty.
    if (const auto project = valueOfKind(2))
        result.insert("PE_PROJECTNO", *project);
    // Called last, so adjustResult receives the object with every key above already in place.
    return adjustResult(result);
}

// Ends editing before the result is built, so that a field still in use can hand over its text,
// and emits before the page is popped.
void AP_UserControllerViewController::save()
{
    hideKeyBoard();
    const QJsonObject result = resultDictionary();
    emit block_User(mainDataArray, result);
    navigationController()->popViewControllerAnimated(true);
}

// Leaves without emitting block_User, so changes made on the page are not reported.
void AP_UserControllerViewController::popViewController()
{
    navigationController()->popViewControllerAnimated(true);
}
