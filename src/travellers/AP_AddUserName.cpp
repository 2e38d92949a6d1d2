/*
 * Runs an eight-row form whose values live in mainArr, not in the cells. The constructor fills
 * that list, cellForRowAtIndexPath draws a row from its entry, and the text fields and the two
 * popups, for document type and date, write back through setDetailText. Saving copies the rows
 * into mainParams, checks them in saveUser and then sends them in httpsaveUserRequest. A
 * successful reply emits addblock and pops the page; a failed one leaves the form open.
 */
#include "AP_AddUserName.h"

#include "AP_AddUserNameCell.h"
#include "PackedTexts.h"
#include "platform/Alert.h"

#include "TravellerReaders.h"
#include "TravellerRequests.h"
#include "platform/ColorView.h"
#include "ui/DocumentTypes.h"

#include "platform/BarButtonItem.h"
#include "platform/Clock.h"
#include "platform/Cover.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/DateWheel.h"
#include "ui/LoadingScope.h"
#include "ui/UIViewGeometry.h"
#include "ui/paymentView.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>

namespace {

// These indexes must match the order of the entries in the constructor's mainArr. The cells, the
// input rule, the checks and the request all find their values by them.
constexpr int TypeRow = 0;
constexpr int NameRow = 1;
constexpr int NumberRow = 2;
constexpr int ExpiryRow = 3;
constexpr int OriginRow = 4;
constexpr int RelationRow = 5;
constexpr int PhoneRow = 6;
constexpr int EmailRow = 7;

// Doubles as the marker for no type chosen: saveUser compares the row's text with it, so the
// initial value and the test must stay the same string.
const QString kChoose = QStringLiteral("请选择");

} // namespace

AP_AddUserName::AP_AddUserName(QObject *parent)
    : NoNavViewController(parent)
{
    // The expiry row starts at today in the same yyyy-MM-dd form that the date wheel later writes,
    // so the request gets one format either way.
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    mainArr = {
        {{"title", "证件类型"}, {"img", "ico_certificate_type"}, {"placeholder", "请输入"}, {"detailText", kChoose}},
        {{"title", "姓名"},
         {"img", "ico_certificate_name"},
         {"placeholder", "请输入所选证件上的姓名"},
         {"detailText", ""}},
        {{"title", "证件号码"}, {"img", "ico_certificate"}, {"placeholder", "请输入"}, {"detailText", ""}},
        {{"title", "有效期"}, {"img", "effective_date"}, {"detailText", today}},
        {{"title", "籍贯"}, {"img", "icon_agreement"}, {"placeholder", "可不填"}, {"detailText", ""}},
        {{"title", "关系"}, {"img", "icon_lvkexinxi"}, {"placeholder", "可不填"}, {"detailText", ""}},
        {{"title", "手机号"}, {"img", "ico_phone"}, {"placeholder", "请输入"}, {"detailText", ""}},
        {{"title", "邮箱"}, {"img", "ico_email"}, {"placeholder", "可不填"}, {"detailText", ""}},
    };
}

void AP_AddUserName::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("新增临客"));
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    view()->setPalette(QPalette(Qt::white));
    mainTableView = new platform::TableView(platform::TableView::Style::Plain, view());
    mainTableView->setGeometry(0, 0, platform::Screen::width(), platform::Screen::height() - 64);
    mainTableView->setBackgroundColor(QColor(235, 235, 235));
    mainTableView->setTableFooterView(new QWidget);
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("保存  "), [this] { saveUser(); }, this));
}

QString AP_AddUserName::detailText(int row) const
{
    return mainArr.value(row).value("detailText").toString();
}

// Ignores a row outside the list and stores null text as an empty string. It does not redraw: the
// popups reload the table themselves, while typing must not, since a reload builds new cells and
// would replace the field in use.
void AP_AddUserName::setDetailText(int row, const QString &text)
{
    if (row >= 0 && row < mainArr.size())
        mainArr[row].insert("detailText", text.isNull() ? QStringLiteral("") : text);
}

// Decides on a change before it is stored. Rows other than the document number and the phone
// accept anything; those two limit both the characters and the length.
bool AP_AddUserName::kAlphaNumString(int row, const QString &current, const QString &replacement)
{
    if (replacement.isEmpty())
        return true; // deleting is always allowed
    QString allowed;
    int most = 0;
    if (row == NumberRow) {
        allowed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
        // Compared with the length before the change, so the limit is one below the longest typed
        // text: 17 characters held still admit one more, giving 18, and with 18 held further
        // typing is refused.
        most = 17;
    } else if (row == PhoneRow) {
        allowed = QStringLiteral("0123456789");
        // Same reckoning for the phone: 10 digits held admit the 11th, which is the length
        // saveUser demands.
        most = 10;
    } else {
        return true;
    }
    if (current.size() > most)
        return false;
    // One character outside the set refuses the whole replacement; nothing is filtered out of it.
    for (const QChar c : replacement)
        if (!allowed.contains(c))
            return false;
    return true;
}

platform::TableViewCell *AP_AddUserName::cellForRowAtIndexPath(platform::TableView *,
                                                               const platform::IndexPath &indexPath)
{
    const int row = indexPath.row;
    const QJsonObject entry = mainArr.value(row);
    QFont font;
    font.setPixelSize(14);
    // Type and expiry are picked in a popup, so they get a plain cell with an arrow and no entry
    // field.
    if (row == TypeRow || row == ExpiryRow) {
        auto *cell =
            new platform::TableViewCell(platform::TableViewCell::Style::Value1, QStringLiteral("ClickTableViewCell"));
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->textLabel()->setFont(font);
        cell->detailTextLabel()->setFont(font);
        cell->detailTextLabel()->setStyleSheet(QStringLiteral("color: #6d6d6d;"));
        cell->textLabel()->setText(entry.value("title").toString());
        cell->detailTextLabel()->setText(entry.value("detailText").toString());
        cell->imageView()->setPixmap(platform::Images::named(entry.value("img").toString()));
        return cell;
    }
    auto *cell = new AP_AddUserNameCell;
    cell->textLabel()->setText(entry.value("title").toString());
    cell->imageView()->setPixmap(platform::Images::named(entry.value("img").toString()));
    platform::TextField *field = cell->NameField;
    // Row 2, the document number, gets tag 102 and the object name field102.
    field->setProperty("tag", 100 + row);
    field->setObjectName(QStringLiteral("field%1").arg(100 + row));
    field->setText(entry.value("detailText").toString());
    field->setPlaceholderText(entry.value("placeholder").toString());
    // The rule counts the characters held before the change: text() already shows it.
    field->shouldChangeCharacters = [field, row](int, int, const QString &replacement) {
        return kAlphaNumString(row, field->textBeforeChange(), replacement);
    };
    // The keyboard each row wants: numbers and punctuation, a number pad, ASCII for the e-mail.
    field->setInputMethodHints(row == NumberRow      ? Qt::ImhPreferNumbers
                                   : row == PhoneRow ? Qt::ImhDigitsOnly
                                   : row == EmailRow ? Qt::ImhLatinOnly | Qt::ImhNoAutoUppercase
                                                     : Qt::ImhNone);
    connect(field, &platform::TextField::didEndEditing, this,
            [this, field, row] { setDetailText(row, field->text()); });
    // Storing on every change, not just at the end of editing, keeps mainArr current, so a reload
    // in the middle of typing redraws the latest text.
    connect(field, &platform::TextField::didChange, this,
            [this, row](const QString &text) { setDetailText(row, text); });
    return cell;
}

// The other rows are edited in their own text fields and need no action here.
void AP_AddUserName::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    if (indexPath.row == TypeRow)
        openTypes();
    else if (indexPath.row == ExpiryRow)
        date();
}

// Shows the document types over the page. Editing ends first so that no field keeps the input
// focus beneath the cover; without a cover nothing is built.
void AP_AddUserName::openTypes()
{
    endEditing();
    const int W = platform::Screen::width();
    ChooseBackTableView = platform::Cover::show(QColor(0, 0, 0, 128));
    if (!ChooseBackTableView)
        return;
    popView = new paymentView;
    popView->title_1()->setText(QStringLiteral("请选择证件类型"));
    popView->setIntger(TypeRow);
    // Offers at most the first eight document types; mid simply returns fewer if the list is
    // shorter.
    popView->setDataSource(ui::documentTypes().mid(0, 8));
    connect(popView, &paymentView::popSelectedBlock, this, [this](const QString &type) { chooseType(type); });
    connect(popView, &paymentView::block, this, [this] {
        // The pointer is a QPointer and turns null once the cover is destroyed, hence the test
        // before removing it.
        if (ChooseBackTableView)
            ChooseBackTableView->remove();
    });
    ChooseBackTableView->addCentered(popView, QSize(W - 40, platform::Screen::height() / 2));
}

// The value is stored before the reload, because the reload draws the type row from mainArr.
void AP_AddUserName::chooseType(const QString &type)
{
    setDetailText(TypeRow, type);
    mainTableView->reloadData();
    if (ChooseBackTableView)
        ChooseBackTableView->remove();
}

// Shows the date wheel with its two buttons. Turning the wheel changes chosenDate alone; the
// expiry row is untouched until confirmation.
void AP_AddUserName::date()
{
    endEditing();
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    dateCover = platform::Cover::show(QColor(0, 0, 0, 128));
    if (!dateCover)
        return;
    auto *panel = new platform::ColorView(QColor(245, 245, 245));
    // Scales measures given for a 414 by 736 screen and cuts off the fraction: on a width of 375,
    // sx(100) is 90.57 and becomes 90.
    auto sx = [W](qreal v) { return int(v / 414 * W); };
    auto sy = [H](qreal v) { return int(v / 736 * H); };
    auto *title = new QLabel(QStringLiteral("日期"), panel);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: white; background: rgb(252,102,52); border-radius: 5px;"));
    title->setGeometry((W - sx(100)) / 2, sy(30), sx(100), sy(40));
    auto *wheel = new ui::DateWheel(panel);
    wheel->setObjectName(QStringLiteral("dateWheel"));
    wheel->setGeometry(0, sy(80), W, sy(100));
    wheel->setDate(platform::Clock::today());
    // Seeds the choice from the wheel, since the signal is connected below and reports later
    // changes. Without it, confirming an unturned wheel would store the date of an earlier
    // opening, or nothing.
    chosenDate = wheel->date().toString(QStringLiteral("yyyy-MM-dd"));
    connect(wheel, &ui::DateWheel::dateChanged, this,
            [this](const QDate &day) { chosenDate = day.toString(QStringLiteral("yyyy-MM-dd")); });
    auto *cancel = new QPushButton(QStringLiteral("取消"), panel);
    cancel->setObjectName(QStringLiteral("dateCancel"));
    cancel->setStyleSheet(QStringLiteral("color: white; background: lightgray; border-radius: 5px;"));
    cancel->setGeometry(sx(30), sy(290), sx(100), sy(40));
    connect(cancel, &QPushButton::clicked, this, [this] { quXiaoBtn(); });
    auto *confirm = new QPushButton(QStringLiteral("确定"), panel);
    confirm->setObjectName(QStringLiteral("dateConfirm"));
    confirm->setStyleSheet(QStringLiteral("color: white; background: rgb(252,102,52); border-radius: 5px;"));
    // Mirrors the cancel button: with W = 414 it starts at 284 and ends 30 short of the right
    // edge.
    confirm->setGeometry(W - sx(30) - sx(100), sy(290), sx(100), sy(40));
    connect(confirm, &QPushButton::clicked, this, [this] { hidequeRenBtn(); });
    // Multiplying before dividing matters in integer arithmetic: H = 667 gives 317, whereas 350 /
    // 736 on its own would be 0.
    dateCover->addCentered(panel, QSize(W, H * 350 / 736));
}

// Copies the choice into the row, then closes the popup by the same path as cancelling.
void AP_AddUserName::hidequeRenBtn()
{
    setDetailText(ExpiryRow, chosenDate);
    mainTableView->reloadData();
    quXiaoBtn();
}

// Leaves the expiry row alone and may be called again without harm, as the pointer is cleared
// after the removal.
void AP_AddUserName::quXiaoBtn()
{
    if (dateCover)
        dateCover->remove();
    dateCover = nullptr;
}

// Takes a fresh snapshot of the rows as two objects, one for the person and one for the document.
// The name row feeds both USER_NAME and USERNO_NAME. Editing ends first so that a field still in
// use can hand over its text.
void AP_AddUserName::initMainParams()
{
    endEditing();
    const QJsonObject user{{"UC_COUNT", "0"},
                           {"UC_IS_PROVATE", "0"},
                           {"USER_EMAIL", detailText(EmailRow)},
                           {"USER_NAME", detailText(NameRow)},
                           {"USER_PHONE", detailText(PhoneRow)},
                           {"USER_RELATION", detailText(RelationRow)},
                           {"USER_ORIGIN", detailText(OriginRow)}};
    const QJsonObject document{{"USERNO_HASTIME", detailText(ExpiryRow)},
                               {"USERNO_NAME", detailText(NameRow)},
                               {"USERNO_NO", detailText(NumberRow)},
                               {"USERNO_TYPE", detailText(TypeRow)}};
    mainParams = {{"Sys_User", user}, {"Sys_User_NO", document}};
    mainTableView->reloadData();
}

// Rebuilds mainParams first, then reports the first failed check, in row order, and sends nothing
// in that case. Origin, relation and e-mail may stay empty.
void AP_AddUserName::saveUser()
{
    initMainParams();
    QString failure;
    if (detailText(TypeRow) == kChoose)
        failure = QStringLiteral("请选择证件类型");
    else if (detailText(NameRow).isEmpty())
        failure = QStringLiteral("请输入证件姓名");
    else if (detailText(NumberRow).isEmpty())
        failure = QStringLiteral("请输入证件号码");
    else if (detailText(TypeRow) == QStringLiteral("身份证") && detailText(NumberRow).size() != 18)
        failure = QStringLiteral("请输入正确的证件号码");
    else if (detailText(PhoneRow).isEmpty())
        failure = QStringLiteral("请输入手机号");
    else if (detailText(PhoneRow).size() != 11)
        failure = QStringLiteral("请输入正确的手机号码");
    if (!failure.isEmpty()) {
        platform::Alert::show(failure, QString(), {});
        return;
    }
    httpsaveUserRequest();
}

void AP_AddUserName::httpsaveUserRequest()
{
    // A second tap while a request is under way is dropped, so the same traveller is not sent
    // twice.
    if (m_saving)
        return;
    m_saving = true;
    travellers::addTemporaryTraveller(mainParams.value("Sys_User").toObject(),
                                      mainParams.value("Sys_User_NO").toObject(), this,
                                      ui::whileLoading([this](const net::Reply &reply) {
                                          // Reset before the result is examined; otherwise a
                                          // failed reply would block every later attempt to save.
                                          m_saving = false;
                                          if (!travellers::readTravellerAdded(reply).succeeded())
                                              return; // the form keeps its input; the user may save again
                                          // Emitted before the pop, so directly connected
                                          // receivers run while this page is still on the
                                          // navigation stack.
                                          emit addblock();
                                          navigationController()->popViewControllerAnimated(true);
                                      }));
}
