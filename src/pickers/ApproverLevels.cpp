/*
 * Keeps the approver rows of an order form in step with its department, for flight, hotel,
 * agreement-hotel and train orders. HTTPhierarchy loads approvers for a given department and
 * HTTPhierarchyPOP after the user chose one; answer then stores the records in testArray, sorts
 * their names by level into allCheckerArray and rebuilds the form's rows. Picking an approver
 * writes only a name to the row, so orgArrayForOrder finds the record again by name and level.
 * m_profile decides where the four kinds of order differ.
 */
#include "ApproverLevels.h"

#include "AP_Org_NameTableViewController.h"
#include "PickersReaders.h"
#include "PickersRequests.h"
#include "booking/OrderForm.h"
#include "platform/Alert.h"
#include "platform/NavigationController.h"
#include "ui/LoadingScope.h"
#include "ui/PopTableView.h"
#include "ui/UIViewGeometry.h"

#include <QJsonObject>

#include <algorithm>

namespace {

const QString NoApprovers = QStringLiteral("此部门没有审批人，请选择其它部门");

QString levelTitle(int level)
{
    // Only levels 1 to 3 have a title; a fourth-level row gets a null string.
    return level >= 1 && level <= 3 ? QStringLiteral("%1级审批人").arg(level) : QString();
}

using booking::Kind;

// The department row of a section; null without one.
const booking::FormRow *departmentRow(const booking::OrderForm &form, int section)
{
    const booking::FormRow *row = form.rowAt(section, 0);
    return row && row->kind == Kind::Department ? row : nullptr;
}

} // namespace

ApproverLevels::ApproverLevels(Profile profile, booking::OrderForm *form, QObject *parent)
    : QObject(parent)
    , m_profile(profile)
    , m_form(form)
{
}

QList<int> ApproverLevels::approvalSections() const
{
    return m_form->sectionsOf(Kind::Department);
}

int ApproverLevels::levelOf(const AP_ORG_NAMEmodel &entry)
{
    // toInt gives 0 for text that is no number, and 0 matches no level, since levels count from 1.
    // " 2 " is trimmed and gives 2.
    return entry.ORG_CHECK_NO.trimmed().toInt();
}

bool ApproverLevels::isDefault(const AP_ORG_NAMEmodel &entry) const
{
    // The train takes only the exact text "1" as default. The others take any non-zero number, so
    // "2" or " 1 " counts for them but not for the train.
    if (m_profile == Profile::Train)
        return entry.ORG_ISDEFAULT == QLatin1String("1");
    return entry.ORG_ISDEFAULT.trimmed().toInt() != 0;
}

int ApproverLevels::highestListLevel() const
{
    // For the train this is the highest level in the last reply, so answer must set max before it
    // calls here.
    return m_profile == Profile::Train ? max : 4;
}

// ---------------------------------------------------------------- loading

void ApproverLevels::HTTPhierarchy(const QString &department)
{
    // An optional keeps "no department given" apart from an empty one: flight and hotels always
    // pass a value, while the train passes none for an empty department.
    std::optional<QString> data;
    switch (m_profile) {
    case Profile::Flight:
        data = department.isNull() ? QStringLiteral("") : department;
        break;
    case Profile::Hotel:
    case Profile::AgreementHotel:
        data = department.isNull() ? QStringLiteral("") : department;
        break;
    case Profile::Train:
        if (!department.isEmpty())
            data = department;
        break;
    }
    load(data, false, {});
}

void ApproverLevels::HTTPhierarchyPOP(const QVariantMap &department, int section)
{
    Q_UNUSED(section); // every approval section of the page follows the choice
    const QString id = department.value(QStringLiteral("ORG_ID")).toString();
    std::optional<QString> data;
    // After a choice, flight behaves like the train and passes no value for an empty identifier;
    // only the hotels still pass one.
    if (m_profile == Profile::Hotel || m_profile == Profile::AgreementHotel)
        data = id.isNull() ? QStringLiteral("") : id;
    else if (!id.isEmpty())
        data = id;
    load(data, true, department);
}

void ApproverLevels::load(const std::optional<QString> &department, bool afterChoice, const QVariantMap &choice)
{
    // If two choices start loads 5 and 6, reply 5 finds m_load at 6 and changes nothing, whichever
    // reply comes first.
    const quint64 serial = ++m_load;
    // The train's rows vanish as soon as a load starts; the other profiles keep theirs until a
    // reply is taken.
    if (m_profile == Profile::Train)
        cutBack();
    // With the lists empty, chooseApproverForRow opens nothing, so the names of the former
    // department cannot be picked while the reply is awaited.
    if (m_profile == Profile::Train || afterChoice)
        allCheckerArray.clear();
    pickers::getOrgCheckData(department, this,
                             ui::whileLoading([this, serial, afterChoice, choice](const net::Reply &reply) {
                                 // Only the latest load counts; an older reply arriving late is dropped.
                                 if (serial != m_load)
                                     return;
                                 const auto read = pickers::readApprovers(reply, ask(afterChoice));
                                 // The form is updated before either signal goes out, so listeners
                                 // read the new rows. Both signals also follow a reply that was
                                 // not taken.
                                 answer(read, afterChoice, choice);
                                 emit changed();
                                 emit loaded(afterChoice, read.data.failed);
                             }));
}

pickers::ApproverAsk ApproverLevels::ask(bool afterChoice) const
{
    pickers::ApproverAsk ask;
    switch (m_profile) {
    case Profile::Flight:
        ask.rule = pickers::ApproverRule::Flight;
        break;
    case Profile::Hotel:
        ask.rule = pickers::ApproverRule::Hotel;
        break;
    case Profile::AgreementHotel:
        ask.rule = pickers::ApproverRule::AgreementHotel;
        break;
    case Profile::Train:
        ask.rule = pickers::ApproverRule::Train;
        break;
    }
    ask.afterChoice = afterChoice;
    // Only a flight passes its approval flag on to the reader; for the rest it is false.
    ask.approvalRequired = m_profile == Profile::Flight && m_approvalRequired;
    return ask;
}

void ApproverLevels::answer(const net::Result<pickers::Approvers, pickers::ApproversOutcome> &read, bool afterChoice,
                            const QVariantMap &choice)
{
    // A reply that was not taken leaves the stored records and lists untouched from here on, and
    // only a flight announces it.
    if (read.outcome != pickers::ApproversOutcome::Taken) {
        if (m_profile == Profile::Flight)
            emit loadRefused();
        return;
    }
    const QList<AP_ORG_NAMEmodel> entries = net::recordsFrom<AP_ORG_NAMEmodel>(read.data.list);
    testArray = entries;
    // The raw objects are kept beside the mapped records because sentEntry needs to know which
    // fields really came. It uses one index for both lists, so they must stay in the same order.
    m_received.clear();
    for (const QJsonValue &item : read.data.list)
        if (item.isObject())
            m_received.append(item.toObject());
    // Entries at levels 1, 1 and 3 give max 3. The train then builds three name lists and the
    // others four; a level without entries gets an empty list, so that list n - 1 is always level
    // n.
    max = 0;
    for (const AP_ORG_NAMEmodel &entry : entries)
        max = std::max(max, levelOf(entry));
    allCheckerArray.clear();
    for (int level = 1; level <= highestListLevel(); ++level) {
        QStringList names;
        for (const AP_ORG_NAMEmodel &entry : entries)
            if (levelOf(entry) == level)
                names.append(entry.ORG_CHECKUSER_NAME);
        allCheckerArray.append(names);
    }

    if (afterChoice) {
        const QString name = choice.value(QStringLiteral("ORG_CHECKUSER")).toString();
        // The hotels write the chosen name even when it is empty. The train needs a non-empty
        // name, and a flight also needs approval to be required.
        const bool showName = m_profile == Profile::Hotel || m_profile == Profile::AgreementHotel
            || (!name.isEmpty() && (m_profile == Profile::Train || m_approvalRequired));
        if (showName) {
            for (int section : approvalSections())
                m_form->setAt(section, 0, name);
        }
    }

    // The train shows a row for each level whether or not it has a default approver, so it skips
    // the default-only rows and the alert below.
    if (m_profile == Profile::Train) {
        fillLevelRows();
        return;
    }
    // The old rows go before the test for an empty list, so a department without approvers does
    // not keep those of the one before.
    cutBack();
    if (entries.isEmpty()) {
        // The user is told only after choosing a department, not on a first load.
        if (afterChoice) {
            const bool alert = m_profile != Profile::Flight || m_approvalRequired;
            if (alert) {
                // The hotels repeat the alert for each approval section, so two sections show it
                // twice and none shows it not at all; a flight shows it once.
                const int times = m_profile == Profile::Flight ? 1 : int(approvalSections().size());
                for (int i = 0; i < times; ++i)
                    platform::Alert::show(NoApprovers, QString(), {});
            }
        }
        return;
    }
    fillDefaultRows(afterChoice);
}

void ApproverLevels::cutBack()
{
    m_form->setApprovers({});
}

void ApproverLevels::fillDefaultRows(bool afterChoice)
{
    // Only a flight's first load may show a default approver of level 4; after a choice, and for
    // the hotels, rows stop at level 3.
    const int highestRow = m_profile == Profile::Flight && !afterChoice ? 4 : 3;
    QList<booking::FormRow> made;
    for (const AP_ORG_NAMEmodel &entry : std::as_const(testArray)) {
        const int level = levelOf(entry);
        // Defaults at levels 1 and 3 with none at 2 give two rows, the second of level 3. A row's
        // position therefore does not tell its level, which is why the level is stored in the row.
        if (!isDefault(entry) || level < 1 || level > highestRow)
            continue;
        booking::FormRow row;
        row.kind = Kind::Approver;
        row.title = levelTitle(level);
        row.value = entry.ORG_CHECKUSER_NAME;
        row.image = QStringLiteral("kongbai_18x18dp");
        row.id = entry.ORG_CHECKUSER;
        row.level = level;
        row.orgId = entry.ORG_ID;
        made.append(row);
    }
    m_form->setApprovers(made);
}

// Makes one row for each level from 1 to max and fills it with the first default entry of that
// level. With max 3 and no default at level 2, the second row is still there, with an empty value
// for the user to fill.
void ApproverLevels::fillLevelRows()
{
    QList<booking::FormRow> made;
    for (int level = 1; level <= max; ++level) {
        booking::FormRow row;
        row.kind = Kind::Approver;
        row.title = QStringLiteral("         %1级审批人").arg(level);
        row.level = level;
        for (const AP_ORG_NAMEmodel &entry : std::as_const(testArray)) {
            if (levelOf(entry) == level && isDefault(entry)) {
                row.value = entry.ORG_CHECKUSER_NAME;
                row.id = entry.ORG_CHECKUSER;
                row.orgId = entry.ORG_ID;
                break;
            }
        }
        made.append(row);
    }
    m_form->setApprovers(made);
}

// ---------------------------------------------------------------- rows

int ApproverLevels::approverRowCount(int section) const
{
    // Row 0 is the department's and is not counted; the lower bound keeps a section without rows
    // at 0 instead of -1.
    return std::max(0, m_form->rowCount(section) - 1);
}

int ApproverLevels::levelOfRow(int section, int row) const
{
    // 0 stands for "no approver here": the department row, a row the form does not have, or one of
    // another kind.
    const booking::FormRow *shown = row >= 1 ? m_form->rowAt(section, row) : nullptr;
    return shown && shown->kind == Kind::Approver ? shown->level : 0;
}

QString ApproverLevels::departmentLabel() const
{
    return m_profile == Profile::Train ? QStringLiteral("         审批部门") : QStringLiteral("审批部门");
}

QString ApproverLevels::rowLabel(int section, int row) const
{
    if (row == 0)
        return departmentLabel();
    // A flight derives the title from the row's level; the other profiles show the title stored
    // when the row was made.
    if (m_profile == Profile::Flight)
        return levelTitle(levelOfRow(section, row));
    const booking::FormRow *shown = m_form->rowAt(section, row);
    return shown ? shown->title : QString();
}

QString ApproverLevels::rowDetail(int section, int row) const
{
    const booking::FormRow *shown = m_form->rowAt(section, row);
    return shown ? shown->value : QString();
}

void ApproverLevels::openDepartmentPicker(int section, platform::NavigationController *navigation)
{
    // Checked before the picker is created, so none is made that could not be shown.
    if (!navigation)
        return;
    auto *picker = new AP_Org_NameTableViewController;
    const booking::FormRow *department = departmentRow(*m_form, section);
    picker->seleStr_ID = department ? department->id : QString();
    connect(picker, &AP_Org_NameTableViewController::blockOrg_Name, this,
            [this, section](const QVariantMap &department) {
                // Only the identifier is stored at once; the department's name reaches its row in
                // answer, when the reply has been taken.
                m_form->setDepartmentId(department.value(QStringLiteral("ORG_ID")).toString());
                HTTPhierarchyPOP(department, section);
            });
    navigation->pushViewController(picker, true);
}

void ApproverLevels::chooseApproverForRow(int section, int row)
{
    // Levels count from 1 and the lists from 0, so level 2 opens allCheckerArray[1]. Level 0, or a
    // level above the lists loaded, opens nothing.
    const int level = levelOfRow(section, row);
    // The fourth level has no list of its own.
    if (level < 1 || level > allCheckerArray.size() || (m_profile != Profile::Train && level > 3))
        return;
    PopTableView *pop = PopTableView::popView();
    pop->title_1()->setText(QStringLiteral("选择审批人"));
    pop->setDataSource(allCheckerArray.value(level - 1));
    pop->setSeleStr(rowDetail(section, row));
    connect(pop, &PopTableView::popSelectedBlock, this, [this, section, row](const QString &name) {
        m_form->setAt(section, row, name);
        emit changed();
    });
}

// ---------------------------------------------------------------- submission

// The approver rows of the first approval section, in level order.
QList<booking::FormRow> ApproverLevels::approverRows() const
{
    QList<booking::FormRow> out;
    const QList<int> sections = approvalSections();
    const int section = sections.isEmpty() ? -1 : sections.first();
    // Starts at 1 to pass over the department row; other kinds of row in the section are left out.
    for (int r = 1; r < m_form->rowCount(section); ++r)
        if (const booking::FormRow *row = m_form->rowAt(section, r); row && row->kind == Kind::Approver)
            out.append(*row);
    return out;
}

// The entry a row names: its name at its level; -1 when none.
int ApproverLevels::entryOf(const QString &name, int level) const
{
    // The level is compared too, as one name may stand at several levels: with the same name at
    // level 1 and then level 2, a row of level 2 gets the second index.
    for (int i = 0; i < testArray.size(); ++i)
        if (testArray[i].ORG_CHECKUSER_NAME == name && levelOf(testArray[i]) == level)
            return i;
    return -1;
}

// A chosen approver as the order names it: the record's fields the service
// sent, and none it left out.
QJsonObject ApproverLevels::sentEntry(int entry) const
{
    const QJsonObject fields = net::dictionaryFrom(testArray.value(entry));
    const QJsonObject received = m_received.value(entry);
    QJsonObject sent;
    // If the reply had ORG_ID but no ORG_RUL, or a null one, only ORG_ID is passed on. The values
    // come from the mapped record, the raw object only decides which keys stay.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (received.contains(it.key()) && !received.value(it.key()).isNull())
            sent.insert(it.key(), it.value());
    return sent;
}

// The train's levels: a business trip names an approver on every level; a
// private one sends each chosen approver, or the bare level number.
ApproverLevels::OrderApprovers ApproverLevels::levelsForOrder(bool needsApproval) const
{
    OrderApprovers result;
    const QList<booking::FormRow> rows = approverRows();
    // Without rows a business trip stops here, while a private one goes on and returns an empty
    // list.
    if (needsApproval && rows.isEmpty()) {
        result.stop = QStringLiteral("当前部门没有审批人,请重新选择");
        return result;
    }
    for (const booking::FormRow &row : rows) {
        // A row left blank is not looked up, so it cannot match a record that has no name.
        const int entry = row.value.isEmpty() ? -1 : entryOf(row.value, row.level);
        if (entry < 0 && needsApproval) {
            result.stop = QStringLiteral("请选择审批人");
            // Drops what earlier rows had added, so a stopped order does not carry half a list.
            result.list = QJsonArray();
            return result;
        }
        // On a private trip with level 1 chosen and level 2 blank, the list is the level 1 record
        // followed by the number 2.
        result.list.append(entry < 0 ? QJsonValue(row.level) : QJsonValue(sentEntry(entry)));
    }
    return result;
}

ApproverLevels::OrderApprovers ApproverLevels::orgArrayForOrder(bool needsApproval, bool businessTrip)
{
    if (m_profile == Profile::Train)
        return levelsForOrder(needsApproval);
    OrderApprovers result;
    // Without approval these profiles return a list of one string, not an empty list, and no
    // further test applies.
    if (!needsApproval) {
        result.list = QJsonArray{QStringLiteral("")};
        return result;
    }
    // A hotel order without an approval section (a private trip) names
    // nobody and is not stopped for want of approvers.
    const bool hotel = m_profile == Profile::Hotel || m_profile == Profile::AgreementHotel;
    if (hotel && approvalSections().isEmpty())
        return result;
    // True both when no lists are loaded and when level 1 has no names. A flight is stopped by it
    // only on a business trip, the hotels in either case.
    const bool levelOneEmpty = allCheckerArray.isEmpty() || allCheckerArray.first().isEmpty();
    if (levelOneEmpty && (m_profile != Profile::Flight || businessTrip)) {
        // A flight also signals that its approval section is needed, before the caller gets the
        // stop text.
        if (m_profile == Profile::Flight)
            emit approvalSectionNeeded();
        result.stop = NoApprovers;
        return result;
    }
    QJsonArray orgArray;
    const QList<int> sections = approvalSections();
    const int section = sections.isEmpty() ? -1 : sections.first();
    for (const booking::FormRow &row : approverRows()) {
        const QString shown = row.value;
        const int level = row.level;
        for (const AP_ORG_NAMEmodel &entry : std::as_const(testArray)) {
            // The row's level takes part in the match, so an approver listed at levels 1 and 2 is
            // sent only for the level the row stands for.
            if (entry.ORG_CHECKUSER_NAME != shown || levelOf(entry) != level)
                continue;
            // Several rows or records may name the same approver. Identifier and level together
            // count as the same entry, so a repeat is sent once, but one person at levels 1 and 2
            // is sent twice.
            bool present = false;
            for (const QJsonValue &item : std::as_const(orgArray)) {
                const QJsonObject o = item.toObject();
                if (o.value(QStringLiteral("ORG_CHECKUSER")).toString() == entry.ORG_CHECKUSER
                    && o.value(QStringLiteral("ORG_CHECK_NO")).toString() == entry.ORG_CHECK_NO)
                    present = true;
            }
            if (present)
                continue;
            orgArray.append(QJsonObject{
                {QStringLiteral("ORG_CHECK_NO"), entry.ORG_CHECK_NO},
                {QStringLiteral("ORG_CHECKUSER"), entry.ORG_CHECKUSER},
                {QStringLiteral("ORG_ID"), entry.ORG_ID},
                {QStringLiteral("ORG_ISDEFAULT"), QStringLiteral("")},
                {QStringLiteral("ORG_RUL"), m_profile == Profile::Flight ? entry.ORG_RUL : QStringLiteral("")},
            });
        }
    }
    const booking::FormRow *department = departmentRow(*m_form, section);
    // Tested last because it depends on the finished list: a flight with no approver or just one
    // must also have its department filled in, while with two or more the department is not asked
    // for.
    if (m_profile == Profile::Flight && orgArray.size() <= 1 && (!department || department->value.isEmpty())) {
        result.stop = QStringLiteral("请选择审批部门");
        return result;
    }
    result.list = orgArray;
    return result;
}
