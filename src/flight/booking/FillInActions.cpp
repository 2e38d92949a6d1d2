#include "FillInActions.h"

#include "AP_ApprovalTableView.h"
#include "AP_BackTableView.h"
#include "AP_ChooseBackTableView.h"
#include "AP_FillInTheOrderTableViewController.h"
#include "AP_PayView.h"
#include "FillInSetup.h"
#include "FillInSubmission.h"

#include "pickers/AP_Org_NameTableViewController.h"
#include "pickers/ApproverLevels.h"
#include "platform/Animations.h"
#include "platform/Cover.h"
#include "platform/KeyboardAvoidance.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "travellers/AP_UserControllerViewController.h"
#include "travellers/AP_User_NameTableViewController.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/CustomerRoles.h"
#include "ui/paymentView.h"

#include <QApplication>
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

bool isLetterOrDigit(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// A row's value for the reason chooser: its placeholders count as nothing chosen.
QString chosenValue(const QVariantMap &row)
{
    const QString value = row.value(QStringLiteral("subTitle")).toString();
    if (value == QStringLiteral("请选择原因") || value == QStringLiteral("请选择说明"))
        return QString();
    return value;
}

struct ReasonRow
{
    QString kind;
    QString AP_IsShowIsWriteModel::*options;
};

// Rows that open the reason chooser, by their caption.
std::optional<ReasonRow> reasonRowOf(const QString &title)
{
    static const QHash<QString, ReasonRow> rows{
        {QStringLiteral("订单备注"), {QStringLiteral("4"), &AP_IsShowIsWriteModel::Is_Show_Order_Content_Data}},
        {QStringLiteral("差旅事项说明"), {QStringLiteral("4"), &AP_IsShowIsWriteModel::Is_Show_TRAVELCONTENT_Data}},
        {QStringLiteral("未按规定天数提前预定原因"),
         {QStringLiteral("5"), &AP_IsShowIsWriteModel::Is_Show_AccpectContent_Data}},
        {QStringLiteral("未接受舱位限制原因"), {QStringLiteral("6"), &AP_IsShowIsWriteModel::Is_Show_Seat_Data}},
        {QStringLiteral("未选最低票价原因"), {QStringLiteral("7"), &AP_IsShowIsWriteModel::Is_Show_LowerPrice_Data}},
    };
    const auto found = rows.constFind(title);
    if (found == rows.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace

FillInActions::FillInActions(AP_FillInTheOrderTableViewController *page)
    : QObject(page)
    , m_page(page)
{
    platform::NotificationCenter::defaultCenter().addObserver(
        this, QStringLiteral("textViewShouldBeginEditing"),
        [this](const platform::Notification &notification) { moveChooserUp(notification.object); });
}

// ---------------------------------------------------------------- section list

QList<FillInSection> *FillInActions::sections() const
{
    return m_page && m_page->setup() ? &m_page->setup()->totalArr : nullptr;
}

FillInSection *FillInActions::section(int index) const
{
    QList<FillInSection> *all = sections();
    return all && index >= 0 && index < all->size() ? &(*all)[index] : nullptr;
}

FillInSection *FillInActions::sectionOfType(const QString &type) const
{
    if (QList<FillInSection> *all = sections())
        for (FillInSection &candidate : *all)
            if (candidate.type == type)
                return &candidate;
    return nullptr;
}

QVariantMap *FillInActions::paymentRow() const
{
    QList<FillInSection> *all = sections();
    if (!all || all->isEmpty() || all->last().type != QLatin1String("10") || all->last().model.isEmpty())
        return nullptr;
    return &all->last().model[0];
}

void FillInActions::updateTotal()
{
    if (!m_page)
        return;
    const FillInSection *travellers = sectionOfType(QStringLiteral("1"));
    if (!travellers || travellers->model.isEmpty())
        m_page->setTotalText(NoTravellerTotal);
    else
        m_page->setTotalText(m_page->setup()->totalText());
}

// ---------------------------------------------------------------- row taps

void FillInActions::didSelectRow(const platform::IndexPath &indexPath)
{
    const FillInSection *tapped = section(indexPath.section);
    if (!m_page || !tapped || indexPath.row < 0 || indexPath.row >= tapped->model.size())
        return;
    const AP_IsShowIsWriteModel flags = m_page->setup()->showWriteArray.value_or(AP_IsShowIsWriteModel{});
    const QString type = tapped->type;
    if (type == QLatin1String("1")) {
        editTraveller(indexPath.row);
        return;
    }
    if (type == QLatin1String("0")) {
        hideKeyBoard();
        return;
    }
    // The full-fare row offers its reasons whatever its caption says.
    if (type == QLatin1String("8")) {
        chooseReason(indexPath, QStringLiteral("8"), flags.Is_Show_AllPrice_Data);
        return;
    }
    if (type == QLatin1String("3")) {
        if (indexPath.row == 0)
            openDepartment(indexPath.section);
        else if (m_page->approverLevels())
            m_page->approverLevels()->chooseApproverForRow(indexPath.section, indexPath.row);
        return;
    }
    const QString title = tapped->model[indexPath.row].value(QStringLiteral("title")).toString();
    if (title == MessageTitle) {
        openMessageEditor(indexPath);
    } else if (title == QStringLiteral("支付方式")) {
        openPayment();
    } else if (const auto reason = reasonRowOf(title)) {
        chooseReason(indexPath, reason->kind, flags.*(reason->options));
    }
}

// ---------------------------------------------------------------- travellers

void FillInActions::editTraveller(int row)
{
    FillInSection *travellers = sectionOfType(QStringLiteral("1"));
    if (!m_page || !travellers || row >= travellers->model.size() || !m_page->navigationController())
        return;
    auto *editor = new AP_UserControllerViewController;
    editor->titleName = QStringLiteral("请修改乘机人信息");
    editor->isType = m_page->setup()->privateTrip() ? QStringLiteral("因私") : QStringLiteral("因公");
    editor->userDataArray.clear();
    editor->showWriteArray = m_page->setup()->showWriteArray;
    editor->userDict = QJsonObject::fromVariantMap(travellers->model[row]);
    QPointer<FillInActions> self(this);
    editor->block_User = [self, row](const QList<QJsonObject> &, const QJsonObject &result) {
        if (!self || !self->m_page)
            return;
        FillInSection *list = self->sectionOfType(QStringLiteral("1"));
        if (list && row < list->model.size())
            list->model[row] = result.toVariantMap();
        self->m_page->reloadTable();
    };
    m_page->navigationController()->pushViewController(editor, true);
}

void FillInActions::addUserName()
{
    FillInSection *travellers = sectionOfType(QStringLiteral("1"));
    if (!m_page || !travellers || !m_page->navigationController())
        return;
    FillInSetup *setup = m_page->setup();
    // The signed-in user goes to the picker under the name of the order set-up.
    if (!setup->mainDataArray.isEmpty()) {
        for (QVariantMap &traveller : travellers->model)
            if (traveller.value(QStringLiteral("userID")).toString() == setup->userNameID)
                traveller.insert(QStringLiteral("userName"), setup->mainDataArray.first().User_Name);
    }
    auto *picker = new AP_User_NameTableViewController;
    picker->titleName = QStringLiteral("请选择乘机人");
    QJsonArray chosen;
    for (const QVariantMap &traveller : std::as_const(travellers->model))
        chosen.append(QJsonObject::fromVariantMap(traveller));
    picker->mainUserArray = chosen;
    QPointer<FillInActions> self(this);
    picker->block = [self](const QJsonArray &list) {
        if (!self || !self->m_page)
            return;
        FillInSection *section = self->sectionOfType(QStringLiteral("1"));
        if (!section)
            return;
        section->model.clear();
        for (const QJsonValue &traveller : list)
            section->model.append(traveller.toObject().toVariantMap());
        self->updateTotal();
        self->m_page->reloadTable();
        if (!section->model.isEmpty())
            self->m_page->afterTravellerChange();
    };
    m_page->navigationController()->pushViewController(picker, true);
}

void FillInActions::deleteUser(int row)
{
    FillInSection *travellers = sectionOfType(QStringLiteral("1"));
    if (!m_page || !travellers)
        return;
    if (row >= 0 && row < travellers->model.size())
        travellers->model.removeAt(row);
    updateTotal();
    m_page->reloadTable();
    if (!travellers->model.isEmpty())
        m_page->afterTravellerChange();
}

// ---------------------------------------------------------------- insurance

void FillInActions::openInsurance(int go, int to)
{
    if (!m_page)
        return;
    if (!m_backView) {
        m_backView = makeCover();
        m_backInsurance = new AP_BackTableView(platform::TableView::Style::Plain, m_backView);
        QPointer<FillInActions> self(this);
        m_backInsurance->blockBack = [self](int copies) {
            if (self)
                self->insuranceChosen(copies);
        };
    }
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
    const int index = m_backInsurance->go - (outbound ? 9300 : 9400);
    FillInSection *travellers = sectionOfType(QStringLiteral("1"));
    if (travellers && index >= 0 && index < travellers->model.size())
        travellers->model[index].insert(outbound ? QStringLiteral("userGO") : QStringLiteral("userTO"), copies);
    updateTotal();
    m_backInsurance->hide();
    m_backView->hide();
    m_page->reloadTable();
}

// ---------------------------------------------------------------- department, approvers, message

void FillInActions::openDepartment(int sectionIndex)
{
    const FillInSection *department = section(sectionIndex);
    if (!m_page || !department || department->model.isEmpty() || !m_page->navigationController())
        return;
    auto *tree = new AP_Org_NameTableViewController;
    tree->seleStr_ID = department->model[0].value(QStringLiteral("O_ID")).toString();
    QPointer<FillInActions> self(this);
    tree->setBlockOrg_Name([self, sectionIndex](const QVariantMap &chosen) {
        if (!self || !self->m_page)
            return;
        if (FillInSection *row = self->section(sectionIndex); row && !row->model.isEmpty())
            row->model[0].insert(QStringLiteral("O_ID"), chosen.value(QStringLiteral("ORG_ID")));
        self->m_page->departmentChosen(chosen, sectionIndex);
    });
    m_page->navigationController()->pushViewController(tree, true);
}

void FillInActions::openMessageEditor(const platform::IndexPath &indexPath)
{
    const FillInSection *remarks = section(indexPath.section);
    if (!m_page || !remarks || !m_page->navigationController())
        return;
    auto *editor = new AP_TextEditingTwo;
    editor->setTitle(MessageTitle);
    editor->setContentText(MessagePlaceholder);
    editor->setIsEdg(true);
    editor->setTheTextContent(remarks->model.value(indexPath.row).value(QStringLiteral("subTitle")).toString());
    QPointer<FillInActions> self(this);
    const int sectionIndex = indexPath.section;
    editor->blockText = [self, sectionIndex](const QString &text) {
        if (self)
            self->messageWritten(sectionIndex, text);
    };
    m_page->navigationController()->pushViewController(editor, true);
}

void FillInActions::messageWritten(int sectionIndex, const QString &text)
{
    if (!m_page)
        return;
    if (text.isEmpty())
        m_text2.reset();
    else
        m_text2 = text;
    if (FillInSection *remarks = section(sectionIndex)) {
        for (QVariantMap &row : remarks->model)
            if (row.value(QStringLiteral("title")).toString() == MessageTitle)
                row.insert(QStringLiteral("subTitle"), text.isEmpty() ? MessagePlaceholder : text);
    }
    m_page->reloadTable();
}

// ---------------------------------------------------------------- payment

void FillInActions::openPayment()
{
    const QVariantMap *row = paymentRow();
    if (!m_page || !row)
        return;
    platform::Cover *cover = ensureChooseCover();
    if (!m_popView) {
        m_popView = new paymentView(cover);
        QPointer<FillInActions> self(this);
        m_popView->popSelectedBlock = [self](const QString &payment, int) {
            if (self)
                self->paymentChosen(payment);
        };
        m_popView->block = [self](const QString &) {
            if (self && self->m_chooseCover)
                self->m_chooseCover->hide();
        };
    }
    m_popView->title_1()->setText(QStringLiteral("请选择支付方式"));
    QStringList names;
    for (const AP_PayModel &type : std::as_const(m_page->setup()->payArray))
        names << type.PT_NAME;
    m_popView->setDataSource(names);
    m_popView->setSeleStr(row->value(QStringLiteral("subTitle")).toString());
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
    if (QVariantMap *row = paymentRow())
        row->insert(QStringLiteral("subTitle"), payment);
    m_page->reloadTable();
    if (m_popView)
        m_popView->hide();
    if (m_chooseCover)
        m_chooseCover->hide();
    if (m_popView)
        m_popView->dataTableView()->reloadData();
}

AP_PayView *FillInActions::pay()
{
    if (!m_pay && m_page) {
        m_topPay = makeCover();
        m_pay = new AP_PayView(m_topPay);
        QPointer<FillInActions> self(this);
        m_pay->blockPay = [self](const QString &payment) {
            if (!self || !self->m_page)
                return;
            if (QList<FillInSection> *all = self->sections(); all && !all->isEmpty() && !all->last().model.isEmpty())
                all->last().model[0].insert(QStringLiteral("subTitle"), payment);
            self->m_page->reloadTable();
            self->m_pay->hide();
            self->m_topPay->hide();
        };
        layoutPopUps(m_page->view()->width(), m_page->view()->height());
    }
    return m_pay;
}

AP_ApprovalTableView *FillInActions::oneApproval()
{
    if (!m_oneApproval && m_page) {
        m_twoApproval = makeCover();
        m_oneApproval = new AP_ApprovalTableView(m_twoApproval);
        layoutPopUps(m_page->view()->width(), m_page->view()->height());
    }
    return m_oneApproval;
}

// ---------------------------------------------------------------- reason chooser

void FillInActions::chooseReason(const platform::IndexPath &indexPath, const QString &kind, const QString &options)
{
    const FillInSection *tapped = section(indexPath.section);
    if (!m_page || !tapped || indexPath.row < 0 || indexPath.row >= tapped->model.size())
        return;
    platform::Cover *cover = ensureChooseCover();
    // Each opening starts from a fresh chooser; the row's value is its memory.
    if (m_chooseVC)
        m_chooseVC->deleteLater();
    m_chooseVC = new AP_ChooseBackTableView(cover);
    QPointer<FillInActions> self(this);
    m_chooseVC->blockChooseView = [self, indexPath, kind](const QString &reason) {
        if (self)
            self->reasonChosen(indexPath, kind, reason);
    };

    const QString current = chosenValue(tapped->model[indexPath.row]);
    const QStringList entries =
        (options.isEmpty() ? AP_ChooseBackTableView::other() : options + u',' + AP_ChooseBackTableView::other())
            .split(u',');
    bool matched = false;
    for (const QString &entry : entries) {
        m_chooseVC->mainDataArray.append(entry);
        if (!current.isEmpty() && entry == current) {
            m_chooseVC->seleStr = entry;
            m_chooseVC->otherStr.clear();
            matched = true;
        }
    }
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

void FillInActions::reasonChosen(const platform::IndexPath &indexPath, const QString &kind, const QString &reason)
{
    if (m_chooseCover)
        m_chooseCover->hide();
    if (!m_page || reason.isEmpty())
        return;
    if (QList<FillInSection> *all = sections()) {
        for (FillInSection &candidate : *all)
            if (candidate.type == kind && indexPath.row < candidate.model.size())
                candidate.model[indexPath.row].insert(QStringLiteral("subTitle"), reason);
    }
    m_page->reloadTable();
}

void FillInActions::moveChooserUp(QObject *chooser)
{
    if (!m_chooseVC || chooser != m_chooseVC)
        return;
    QRect frame = m_chooseVC->geometry();
    frame.moveTop(20);
    platform::Animations::animate(true, m_chooseVC, "geometry", frame, {}, 500);
}

// ---------------------------------------------------------------- covers and frames

platform::Cover *FillInActions::makeCover()
{
    platform::Cover *cover = platform::Cover::showIn(m_page->view(), coverColor());
    cover->hide();
    return cover;
}

platform::Cover *FillInActions::ensureChooseCover()
{
    if (!m_chooseCover) {
        m_chooseCover = makeCover();
        connect(m_chooseCover, &platform::Cover::tapped, this, [this] { hideKeyBoard(); });
    }
    return m_chooseCover;
}

void FillInActions::layoutPopUps(int w, int h)
{
    const int H = platform::Screen::height();
    for (platform::Cover *cover : {m_chooseCover.data(), m_backView.data(), m_topPay.data(), m_twoApproval.data()})
        if (cover)
            cover->setGeometry(0, 0, w, h);
    if (m_popView)
        m_popView->setGeometry(20, (h - 224) / 2, w - 40, 224);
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
    const QString after = before.left(start) + replacement + before.mid(start + length);
    if (laterAllowed && !after.isEmpty() && Later.startsWith(after))
        return true;
    if (!std::all_of(replacement.begin(), replacement.end(), isLetterOrDigit))
        return false;
    return after.size() <= MaxFieldLength;
}

bool FillInActions::authorisationLaterAllowed() const
{
    return m_page && CustomerRoles::has(m_page->setup()->userNumber, QStringLiteral("travelAuthorisationNo"));
}

void FillInActions::attachTextField(platform::TextField *field, int tag)
{
    if (!field)
        return;
    QPointer<FillInActions> self(this);
    QPointer<platform::TextField> guard(field);
    field->shouldChangeCharacters = [self, guard, tag](int start, int length, const QString &replacement) {
        if (!self || !guard)
            return false;
        const bool later = tag == AuthorisationField && self->authorisationLaterAllowed();
        return acceptsEdit(guard->textBeforeChange(), start, length, replacement, later);
    };
    field->didBeginEditing = [self, guard, tag] {
        if (!self || !guard || !self->m_page)
            return;
        if (tag == ContactField) {
            guard->setInputMethodHints(Qt::ImhDigitsOnly);
            return;
        }
        // The authorisation row sits low: keep it above the keyboard.
        if (!self->m_keyboard && self->m_page->tableView()) {
            QPointer<QWidget> table(self->m_page->tableView());
            self->m_keyboard = new platform::KeyboardAvoidance(table, 0);
            // The field's cell may not be the table's any more: measure on the screen.
            self->m_keyboard->setFieldBottom([table](QWidget *field) {
                const int bottom = field->mapToGlobal(QPoint(0, field->height())).y();
                return table ? bottom - table->mapToGlobal(QPoint(0, 0)).y() : 0;
            });
        }
        if (self->m_keyboard)
            self->m_keyboard->fieldBeganEditing(guard);
    };
    field->didEndEditing = [self, guard, tag] {
        if (self && guard)
            self->fieldEnded(guard, tag);
    };
    field->shouldReturn = [] { return true; };
}

void FillInActions::fieldEnded(platform::TextField *field, int tag)
{
    if (m_keyboard)
        m_keyboard->editingEnded();
    if (tag == AuthorisationField) {
        if (FillInSection *number = sectionOfType(QStringLiteral("9")); number && !number->model.isEmpty())
            number->model[0].insert(QStringLiteral("subTitle"), field->text());
        if (m_page && m_page->submission())
            m_page->submission()->nextDict.insert(QStringLiteral("ORDER_TRAVELNO"), field->text());
    } else if (tag == ContactField) {
        if (FillInSection *contact = sectionOfType(QStringLiteral("2")); contact && !contact->model.isEmpty())
            contact->model[0].insert(QStringLiteral("linkerUser"), field->text());
    }
}

void FillInActions::hideKeyBoard()
{
    if (!m_page)
        return;
    // The table, its header and the page's own fields all live in the page's view.
    QWidget *focused = QApplication::focusWidget();
    if (focused && m_page->view()->isAncestorOf(focused))
        focused->clearFocus();
}
