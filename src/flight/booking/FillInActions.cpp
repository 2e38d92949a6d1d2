/*
 * Carries out what the user does on the fill-in page: row taps, traveller changes, pop-up choices
 * and text entry. A tap is sorted by the kind of its form row and opens another page or a pop-up
 * over a cover; the answer comes back through a signal and is written into the order form. The
 * form is the shared state: its change signal for travellers brings the total up to date, while
 * other signals tell the page about new travellers or a new department. Pop-ups are made on first
 * use and placed by layoutPopUps before they are shown.
 */
#include "FillInActions.h"

#include "AP_ApprovalTableView.h"
#include "AP_BackTableView.h"
#include "AP_ChooseBackTableView.h"
#include "AP_PayView.h"
#include "FillInSetup.h"

#include "booking/OrderForm.h"
#include "pickers/AP_Org_NameTableViewController.h"
#include "pickers/ApproverLevels.h"
#include "platform/Animations.h"
#include "platform/Cover.h"
#include "platform/KeyboardAvoidance.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "platform/ViewController.h"
#include "travellers/AP_UserControllerViewController.h"
#include "travellers/AP_User_NameTableViewController.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/CustomerRoles.h"
#include "ui/paymentView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <algorithm>

namespace {

const QString MessageTitle = QStringLiteral("给审批部门留言");
const QString MessagePlaceholder = QStringLiteral("请输入留言");
const QString NoTravellerTotal = QStringLiteral("总金额¥0.0");
const QString Later = QStringLiteral("后补");

QColor coverColor()
{
    return QColor(0, 0, 0, 128);
}

// Plain ASCII on purpose of the rule: QChar's own letter and number tests would also let Chinese
// characters and full-width digits through.
bool isLetterOrDigit(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

using booking::Kind;

// Names a field of the flags record rather than holding its text, so the table of kinds needs no
// flags; didSelectRow reads the field from the current ones.
struct ReasonRow
{
    QString AP_IsShowIsWriteModel::*options;
};

// Rows that open the reason chooser, with the company's reasons they offer.
std::optional<ReasonRow> reasonRowOf(Kind kind)
{
    switch (kind) {
    case Kind::OrderRemark:
        return ReasonRow{&AP_IsShowIsWriteModel::Is_Show_Order_Content_Data};
    case Kind::TravelMatter:
        return ReasonRow{&AP_IsShowIsWriteModel::Is_Show_TRAVELCONTENT_Data};
    case Kind::AdvanceReason:
        return ReasonRow{&AP_IsShowIsWriteModel::Is_Show_AccpectContent_Data};
    case Kind::CabinLimitReason:
        return ReasonRow{&AP_IsShowIsWriteModel::Is_Show_Seat_Data};
    case Kind::LowestFareReason:
        return ReasonRow{&AP_IsShowIsWriteModel::Is_Show_LowerPrice_Data};
    // The full-fare row offers its reasons whatever its caption says.
    case Kind::FullFareReason:
        return ReasonRow{&AP_IsShowIsWriteModel::Is_Show_AllPrice_Data};
    default:
        return std::nullopt;
    }
}

} // namespace

// The page is the QObject parent, so this object goes when the page does. The set-up must already
// have its form, because the constructor connects to it.
FillInActions::FillInActions(FillInSetup *setup, ApproverLevels *levels, platform::ViewController *page)
    : QObject(page)
    , m_setup(setup)
    , m_levels(levels)
    , m_page(page)
{
    // The notification is observed from any sender; moveChooserUp sorts out whether it concerns
    // the open chooser.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, QStringLiteral("textViewShouldBeginEditing"),
        [this](const platform::Notification &notification) { moveChooserUp(notification.object); });
    // Whatever changes a traveller (picker, editor, deletion, insurance), the total follows.
    connect(form(), &booking::OrderForm::changed, this, [this](Kind kind) {
        if (kind == Kind::Traveller)
            updateTotal();
    });
}

booking::OrderForm *FillInActions::form() const
{
    return m_setup->form();
}

void FillInActions::updateTotal()
{
    emit totalChanged(m_setup->totalText());
}

// ---------------------------------------------------------------- row taps

void FillInActions::didSelectRow(const platform::IndexPath &indexPath)
{
    const booking::FormSection *tapped = form()->section(indexPath.section);
    if (!m_page || !tapped || indexPath.row < 0 || indexPath.row >= form()->rowCount(indexPath.section))
        return;
    // Travellers are handled before rowAt is asked, as they are edited through the form's
    // traveller list and not through a FormRow.
    if (tapped->kind == Kind::Traveller) {
        editTraveller(indexPath.row);
        return;
    }
    const booking::FormRow *row = form()->rowAt(indexPath.section, indexPath.row);
    if (!row)
        return;
    // Without flags a default record stands in, so the reason lookup below has a field to read.
    // This local copy also outlives the chooseReason call that takes a reference into it.
    const AP_IsShowIsWriteModel flags = m_setup->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    switch (row->kind) {
    case Kind::Leg:
        hideKeyBoard();
        return;
    case Kind::Department:
        openDepartment(indexPath.section);
        return;
    case Kind::Approver:
        if (m_levels)
            m_levels->chooseApproverForRow(indexPath.section, indexPath.row);
        return;
    case Kind::Message:
        openMessageEditor(indexPath);
        return;
    case Kind::Payment:
        openPayment();
        return;
    default:
        break;
    }
    // Kinds that neither the switch nor reasonRowOf knows end here, and the tap does nothing.
    if (const auto reason = reasonRowOf(row->kind))
        chooseReason(indexPath, flags.*(reason->options));
}

// ---------------------------------------------------------------- travellers

void FillInActions::editTraveller(int row)
{
    if (!m_page || row >= form()->travellers().size() || !m_page->navigationController())
        return;
    auto *editor = new AP_UserControllerViewController;
    editor->titleName = QStringLiteral("请修改乘机人信息");
    editor->isType = m_setup->privateTrip() ? QStringLiteral("因私") : QStringLiteral("因公");
    editor->userDataArray.clear();
    editor->showWriteArray = m_setup->showWriteArray;
    editor->userDict = QJsonObject::fromVariantMap(form()->travellers()[row]);
    // The editor's result goes back by position, to the row that was tapped when the editor was
    // opened.
    connect(editor, &AP_UserControllerViewController::block_User, this,
            [this, row](const QList<QJsonObject> &, const QJsonObject &result) {
                form()->setTraveller(row, result.toVariantMap());
            });
    m_page->navigationController()->pushViewController(editor, true);
}

void FillInActions::addUserName()
{
    if (!m_page || !form()->has(Kind::Traveller) || !m_page->navigationController())
        return;
    QList<QVariantMap> travellers = form()->travellers();
    // The signed-in user goes to the picker under the name of the order set-up.
    if (!m_setup->mainDataArray.isEmpty()) {
        for (QVariantMap &traveller : travellers)
            if (traveller.value(QStringLiteral("userID")).toString() == m_setup->userNameID)
                traveller.insert(QStringLiteral("userName"), m_setup->mainDataArray.first().User_Name);
        // The renaming was done on a copy; storing it back gives the form the same list that the
        // picker receives below.
        form()->setTravellers(travellers);
    }
    auto *picker = new AP_User_NameTableViewController;
    picker->titleName = QStringLiteral("请选择乘机人");
    QJsonArray chosen;
    for (const QVariantMap &traveller : std::as_const(travellers))
        chosen.append(QJsonObject::fromVariantMap(traveller));
    // The picker starts with the present travellers because its answer replaces the whole list:
    // someone missing from the answer is no longer on the order.
    picker->mainUserArray = chosen;
    connect(picker, &AP_User_NameTableViewController::block, this, [this](const QJsonArray &list) {
        QList<QVariantMap> travellers;
        for (const QJsonValue &traveller : list)
            travellers.append(traveller.toObject().toVariantMap());
        form()->setTravellers(travellers);
        // Nobody chosen reads shorter than a total of nobody after a deletion.
        if (travellers.isEmpty()) {
            // Sent after setTravellers, because the form's change signal may already have caused
            // an ordinary total, and this text has to be the last one. travellersChanged is not
            // sent for an empty list.
            emit totalChanged(NoTravellerTotal);
            return;
        }
        emit travellersChanged();
    });
    m_page->navigationController()->pushViewController(picker, true);
}

void FillInActions::deleteUser(int row)
{
    if (!m_page || !form()->has(Kind::Traveller))
        return;
    // The total follows through the form's change signal; travellersChanged is sent only while
    // somebody is left.
    form()->removeTraveller(row);
    if (!form()->travellers().isEmpty())
        emit travellersChanged();
}

// ---------------------------------------------------------------- insurance

void FillInActions::openInsurance(int go, int to)
{
    if (!m_page)
        return;
    if (!m_backView) {
        m_backView = makeCover();
        m_backInsurance = new AP_BackTableView(platform::TableView::Style::Plain, m_backView);
        connect(m_backInsurance, &AP_BackTableView::blockBack, this, &FillInActions::insuranceChosen);
    }
    // These two values are the list's memory of whom it was opened for: go is the tapped button's
    // tag, to tells the leg. insuranceChosen reads them back, so they must be set before the list
    // is shown.
    m_backInsurance->go = go;
    m_backInsurance->to = to;
    layoutPopUps(m_page->view()->width(), m_page->view()->height());
    m_backView->setVisible(true);
    m_backView->raise();
    m_backInsurance->show();
}

void FillInActions::insuranceChosen(int copies)
{
    if (!m_page || !m_backInsurance)
        return;
    const bool outbound = m_backInsurance->to == 1;
    // Undoes the tag offset: go 9302 with to 1 is traveller 2 and "userGO"; go 9401 with another
    // to is traveller 1 and "userTO".
    const int index = m_backInsurance->go - (outbound ? 9300 : 9400);
    form()->updateTraveller(index, outbound ? QStringLiteral("userGO") : QStringLiteral("userTO"), copies);
    m_backInsurance->hide();
    m_backView->hide();
}

// ---------------------------------------------------------------- department, approvers, message

void FillInActions::openDepartment(int sectionIndex)
{
    const booking::FormRow *department = form()->rowAt(sectionIndex, 0);
    if (!m_page || !department || !m_page->navigationController())
        return;
    auto *tree = new AP_Org_NameTableViewController;
    tree->seleStr_ID = department->id;
    connect(tree, &AP_Org_NameTableViewController::blockOrg_Name, this,
            [this, sectionIndex](const QVariantMap &chosen) {
                // The form takes the new id before the signal goes out, so a listener that reads
                // the form finds the chosen department. The section index is the one from when the
                // tree was opened.
                form()->setDepartmentId(chosen.value(QStringLiteral("ORG_ID")).toString());
                emit departmentChosen(chosen, sectionIndex);
            });
    m_page->navigationController()->pushViewController(tree, true);
}

void FillInActions::openMessageEditor(const platform::IndexPath &indexPath)
{
    const booking::FormRow *message = form()->rowAt(indexPath.section, indexPath.row);
    if (!m_page || !message || !m_page->navigationController())
        return;
    auto *editor = new AP_TextEditingTwo;
    editor->setTitle(MessageTitle);
    editor->setContentText(MessagePlaceholder);
    editor->setIsEdg(true);
    editor->setTheTextContent(message->shown());
    connect(editor, &AP_TextEditingTwo::blockText, this, &FillInActions::messageWritten);
    m_page->navigationController()->pushViewController(editor, true);
}

void FillInActions::messageWritten(const QString &text)
{
    // An empty message clears m_text2 altogether, which keeps "no message" apart from a written
    // one; the form is given the text in both cases.
    if (text.isEmpty())
        m_text2.reset();
    else
        m_text2 = text;
    form()->set(Kind::Message, 0, text);
}

// ---------------------------------------------------------------- payment

void FillInActions::openPayment()
{
    const booking::FormRow *row = form()->row(Kind::Payment);
    if (!m_page || !row)
        return;
    // The payment list and the reason chooser share this cover as their parent, so the one being
    // opened is raised above the other. The list itself is kept and reused.
    platform::Cover *cover = ensureChooseCover();
    if (!m_popView) {
        m_popView = new paymentView(cover);
        connect(m_popView, &paymentView::popSelectedBlock, this,
                [this](const QString &payment) { paymentChosen(payment); });
        connect(m_popView, &paymentView::block, this, [this] {
            if (m_chooseCover)
                m_chooseCover->hide();
        });
    }
    m_popView->title_1()->setText(QStringLiteral("请选择支付方式"));
    // The names are collected at each opening, so a payArray that has changed since the last one
    // is followed, and the row's present value is marked again.
    QStringList names;
    for (const AP_PayModel &type : std::as_const(m_setup->payArray))
        names << type.PT_NAME;
    m_popView->setDataSource(names);
    m_popView->setSeleStr(row->value);
    layoutPopUps(m_page->view()->width(), m_page->view()->height());
    cover->setVisible(true);
    cover->raise();
    m_popView->show();
    m_popView->raise();
    m_popView->dataTableView()->reloadData();
}

void FillInActions::paymentChosen(const QString &payment)
{
    if (!m_page)
        return;
    form()->set(Kind::Payment, 0, payment);
    if (m_popView)
        m_popView->hide();
    if (m_chooseCover)
        m_chooseCover->hide();
    if (m_popView)
        m_popView->dataTableView()->reloadData();
}

AP_PayView *FillInActions::pay()
{
    // Made on the first call, with its cover hidden; later calls return the same view. Without a
    // page nothing is made, so a caller can get null.
    if (!m_pay && m_page) {
        m_topPay = makeCover();
        m_pay = new AP_PayView(m_topPay);
        connect(m_pay, &AP_PayView::blockPay, this, [this](const QString &payment) {
            if (!m_page)
                return;
            form()->set(Kind::Payment, 0, payment);
            m_pay->hide();
            m_topPay->hide();
        });
        layoutPopUps(m_page->view()->width(), m_page->view()->height());
    }
    return m_pay;
}

AP_ApprovalTableView *FillInActions::oneApproval()
{
    // Here m_twoApproval is the cover and m_oneApproval the list lying on it. As with pay(), the
    // result can be null when there is no page.
    if (!m_oneApproval && m_page) {
        m_twoApproval = makeCover();
        m_oneApproval = new AP_ApprovalTableView(m_twoApproval);
        layoutPopUps(m_page->view()->width(), m_page->view()->height());
    }
    return m_oneApproval;
}

// ---------------------------------------------------------------- reason chooser

void FillInActions::chooseReason(const platform::IndexPath &indexPath, const QString &options)
{
    const booking::FormRow *tapped = form()->rowAt(indexPath.section, indexPath.row);
    if (!m_page || !tapped)
        return;
    platform::Cover *cover = ensureChooseCover();
    // Each opening starts from a fresh chooser; the row's value is its memory.
    if (m_chooseVC)
        m_chooseVC->deleteLater();
    m_chooseVC = new AP_ChooseBackTableView(cover);
    connect(m_chooseVC, &AP_ChooseBackTableView::blockChooseView, this,
            [this, indexPath](const QString &reason) { reasonChosen(indexPath, reason); });

    // A copy of the value, compared below with each entry to find out what the chooser should
    // mark.
    const QString current = tapped->value;
    // The company's reasons are one comma-separated text, and the "other" entry always goes last.
    // Empty options are treated apart because joining them would put an empty entry first.
    const QStringList entries =
        (options.isEmpty() ? AP_ChooseBackTableView::other() : options + u',' + AP_ChooseBackTableView::other())
            .split(u',');
    bool matched = false;
    // The loop runs on after a match, since it also fills the list. With options "A,B" and the
    // value "B", the entry "B" is marked.
    for (const QString &entry : entries) {
        m_chooseVC->mainDataArray.append(entry);
        if (!current.isEmpty() && entry == current) {
            m_chooseVC->seleStr = entry;
            m_chooseVC->otherStr.clear();
            matched = true;
        }
    }
    // A value that is not on the list was typed in by hand: for "A,B" and the value "C", the
    // "other" entry is marked and "C" becomes its text. An empty value marks nothing here.
    if (!matched && !current.isEmpty()) {
        m_chooseVC->seleStr = AP_ChooseBackTableView::other();
        m_chooseVC->otherStr = current;
    }
    layoutPopUps(m_page->view()->width(), m_page->view()->height());
    cover->setVisible(true);
    cover->raise();
    m_chooseVC->show();
    m_chooseVC->raise();
    m_chooseVC->reload();
}

void FillInActions::reasonChosen(const platform::IndexPath &indexPath, const QString &reason)
{
    // The cover goes away for an empty answer too, but then the row keeps its value.
    if (m_chooseCover)
        m_chooseCover->hide();
    if (!m_page || reason.isEmpty())
        return;
    form()->setAt(indexPath.section, indexPath.row, reason);
}

void FillInActions::moveChooserUp(QObject *chooser)
{
    // Other text views post the same notification; just the current chooser is to move.
    if (!m_chooseVC || chooser != m_chooseVC)
        return;
    QRect frame = m_chooseVC->geometry();
    frame.moveTop(20);
    platform::Animations::animate(true, m_chooseVC, "geometry", frame, {}, 500);
}

// ---------------------------------------------------------------- covers and frames

platform::Cover *FillInActions::makeCover()
{
    // showIn puts the cover up, so it is hidden until a pop-up opens on it.
    platform::Cover *cover = platform::Cover::showIn(m_page->view(), coverColor());
    cover->hide();
    return cover;
}

platform::Cover *FillInActions::ensureChooseCover()
{
    if (!m_chooseCover) {
        m_chooseCover = makeCover();
        // A tap beside the pop-up puts the keyboard away; this handler does not close the cover.
        connect(m_chooseCover, &platform::Cover::tapped, this, [this] { hideKeyBoard(); });
    }
    return m_chooseCover;
}

// Places whichever covers and pop-ups exist, so it serves both a first opening and a changed page
// size. For a 375 by 667 page the payment list lies at 20, 221 and is 335 wide and 224 high.
void FillInActions::layoutPopUps(int w, int h)
{
    const int H = platform::Screen::height();
    for (platform::Cover *cover : {m_chooseCover.data(), m_backView.data(), m_topPay.data(), m_twoApproval.data()})
        if (cover)
            cover->setGeometry(0, 0, w, h);
    if (m_popView)
        m_popView->setGeometry(20, (h - 224) / 2, w - 40, 224);
    // The top is worked out from 200 and the height from 300, so the chooser hangs below the
    // middle: on a 667-high page and screen it runs from 233 to 533.
    if (m_chooseVC)
        m_chooseVC->setGeometry(30, int((h - 200.0 / 667 * H) / 2), w - 60, int(300.0 / 667 * H));
    if (m_backInsurance)
        m_backInsurance->setGeometry((w - 120) / 2, (h - 264) / 2, 120, 264);
    if (m_pay)
        m_pay->setGeometry(20, (h - 2 * AP_PayView::RowHeight) / 2, w - 40, 2 * AP_PayView::RowHeight);
    if (m_oneApproval)
        m_oneApproval->setGeometry(20, h / 4, w - 40, h / 2);
}

// ---------------------------------------------------------------- text fields and keyboard

bool FillInActions::acceptsEdit(const QString &before, int start, int length, const QString &replacement,
                                bool laterAllowed)
{
    // The text as it would be after the edit: "AB12" with start 1, length 2 and replacement "X"
    // becomes "AX2".
    const QString after = before.left(start) + replacement + before.mid(start + length);
    // Tested first, as these characters would fail the letter rule. Prefixes count as well, so the
    // word can be typed and deleted one character at a time.
    if (laterAllowed && !after.isEmpty() && Later.startsWith(after))
        return true;
    // Only the new characters are checked, not the text already there. A deletion has an empty
    // replacement, for which all_of is true.
    if (!std::all_of(replacement.begin(), replacement.end(), isLetterOrDigit))
        return false;
    return after.size() <= MaxFieldLength;
}

bool FillInActions::authorisationLaterAllowed() const
{
    return CustomerRoles::has(m_setup->userNumber, QStringLiteral("travelAuthorisationNo"));
}

void FillInActions::attachTextField(platform::TextField *field, int tag)
{
    if (!field)
        return;
    field->setProperty("tag", tag);
    // The handler is stored in the field, where no signal connection ends it when this object
    // goes. The guarded pointers let it refuse the edit instead of reaching a deleted object.
    QPointer<FillInActions> self(this);
    QPointer<platform::TextField> guard(field);
    field->shouldChangeCharacters = [self, guard, tag](int start, int length, const QString &replacement) {
        if (!self || !guard)
            return false;
        // Asked at each edit, so it goes by the customer number the set-up holds at that moment.
        const bool later = tag == AuthorisationField && self->authorisationLaterAllowed();
        return acceptsEdit(guard->textBeforeChange(), start, length, replacement, later);
    };
    connect(field, &platform::TextField::didBeginEditing, this, [this, field, tag] {
        if (!m_page)
            return;
        // The contact field gets a digit keyboard and is not moved; the hint steers the on-screen
        // keyboard and does not check the text.
        if (tag == ContactField) {
            field->setInputMethodHints(Qt::ImhDigitsOnly);
            return;
        }
        // The authorisation row sits low: keep it above the keyboard.
        if (!m_keyboard && m_table) {
            // Created at the first edit that needs it, and only once a table is known. The guarded
            // pointer is for the measuring function, which may be called after the table is gone.
            QPointer<QWidget> table(m_table);
            m_keyboard = new platform::KeyboardAvoidance(table, 0);
            // The field's cell may not be the table's any more: measure on the screen.
            m_keyboard->setFieldBottom([table](QWidget *field) {
                // A field whose bottom is at 620 on the screen, in a table starting at 100, ends
                // at 520 within the table.
                const int bottom = field->mapToGlobal(QPoint(0, field->height())).y();
                return table ? bottom - table->mapToGlobal(QPoint(0, 0)).y() : 0;
            });
        }
        if (m_keyboard)
            m_keyboard->fieldBeganEditing(field);
    });
    connect(field, &platform::TextField::didEndEditing, this, [this, field, tag] { fieldEnded(field, tag); });
    field->shouldReturn = [] { return true; };
}

void FillInActions::fieldEnded(platform::TextField *field, int tag)
{
    // Texts reach the form here, when editing ends, and not with each keystroke. A field with any
    // other tag just has the keyboard shift undone.
    if (m_keyboard)
        m_keyboard->editingEnded();
    if (tag == AuthorisationField)
        form()->set(Kind::AuthorisationNumber, 0, field->text());
    else if (tag == ContactField)
        form()->set(Kind::Contact, 0, field->text());
}

void FillInActions::hideKeyBoard()
{
    // The table, its header and the page's own fields all live in the page's view.
    if (m_page)
        m_page->endEditing();
}
