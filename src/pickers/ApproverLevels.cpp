#include "ApproverLevels.h"

#include "AP_Org_NameTableViewController.h"
#include "PickersRequests.h"
#include "platform/NavigationController.h"
#include "ui/LoadAnimation.h"
#include "ui/PopTableView.h"
#include "ui/UIViewGeometry.h"

#include <QJsonObject>

#include <algorithm>

namespace {

const QString NoApprovers = QStringLiteral("此部门没有审批人，请选择其它部门");

QString levelTitle(int level)
{
    return level >= 1 && level <= 3 ? QStringLiteral("%1级审批人").arg(level) : QString();
}

} // namespace

ApproverLevels::ApproverLevels(Profile profile, ApproverLevelsHost *host, QObject *parent)
    : QObject(parent)
    , m_profile(profile)
    , m_host(host)
{
}

int ApproverLevels::levelOf(const AP_ORG_NAMEmodel &entry)
{
    return entry.ORG_CHECK_NO.trimmed().toInt();
}

bool ApproverLevels::isDefault(const AP_ORG_NAMEmodel &entry) const
{
    if (m_profile == Profile::Train)
        return entry.ORG_ISDEFAULT == QLatin1String("1");
    return entry.ORG_ISDEFAULT.trimmed().toInt() != 0;
}

int ApproverLevels::highestListLevel() const
{
    return m_profile == Profile::Train ? max : 4;
}

// ---------------------------------------------------------------- loading

void ApproverLevels::HTTPhierarchy(const QString &department)
{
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
    if (m_profile == Profile::Hotel || m_profile == Profile::AgreementHotel)
        data = id.isNull() ? QStringLiteral("") : id;
    else if (!id.isEmpty())
        data = id;
    load(data, true, department);
}

void ApproverLevels::load(const std::optional<QString> &department, bool afterChoice, const QVariantMap &choice)
{
    const quint64 serial = ++m_load;
    if (m_profile == Profile::Train) {
        show_userCheckArr.clear();
        allCheckerArray.clear();
    } else if (afterChoice) {
        allCheckerArray.clear();
    }
    LoadAnimation::showLoadAnimation();
    pickers::getOrgCheckData(department, this, [this, serial, afterChoice, choice](const net::Reply &reply) {
        // Only the latest load counts; an older reply arriving late is dropped.
        if (serial != m_load)
            return;
        answer(reply, afterChoice, choice);
        m_host->reloadApprovalRows();
        LoadAnimation::hideLoadAnimation();
        m_host->approversLoaded(afterChoice, failed(reply));
    });
}

bool ApproverLevels::failed(const net::Reply &reply)
{
    if (!reply.isAnswered() || reply.fag().trimmed().toInt() != 1 || !reply.error().isEmpty())
        return true;
    const QJsonValue ret = reply.ret();
    return ret.isNull() || ret.isUndefined() || (ret.isObject() && ret.toObject().isEmpty())
        || (ret.isArray() && ret.toArray().isEmpty()) || (ret.isString() && ret.toString().isEmpty());
}

bool ApproverLevels::accepted(const net::Reply &reply, bool afterChoice) const
{
    if (!reply.isAnswered())
        return false;
    const QJsonValue ret = reply.ret();
    const bool retPresent = !ret.isNull() && !ret.isUndefined();
    const bool retFilled = retPresent && !(ret.isObject() && ret.toObject().isEmpty())
        && !(ret.isArray() && ret.toArray().isEmpty()) && !(ret.isString() && ret.toString().isEmpty());
    const bool fagOne = reply.fag().trimmed().toInt() == 1;
    switch (m_profile) {
    case Profile::Flight:
        return fagOne && retFilled && reply.error().isEmpty() && (afterChoice || m_host->approvalRequired());
    case Profile::Hotel:
        return fagOne && retFilled && reply.error().isEmpty();
    case Profile::AgreementHotel:
        return reply.error().isEmpty() && (afterChoice || fagOne);
    case Profile::Train:
        return retPresent;
    }
    return false;
}

void ApproverLevels::answer(const net::Reply &reply, bool afterChoice, const QVariantMap &choice)
{
    if (!accepted(reply, afterChoice)) {
        if (m_profile == Profile::Flight)
            m_host->showLoadFailure();
        return;
    }
    const QList<AP_ORG_NAMEmodel> entries = reply.list<AP_ORG_NAMEmodel>(QStringLiteral("Sys_Org_Check"));
    testArray = entries;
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
        const bool showName = m_profile == Profile::Hotel || m_profile == Profile::AgreementHotel
            || (!name.isEmpty() && (m_profile == Profile::Train || m_host->approvalRequired()));
        if (showName) {
            for (int section : m_host->approvalSections()) {
                QVariantList &rows = m_host->approvalRows(section);
                if (rows.isEmpty())
                    continue;
                QVariantMap department = rows[0].toMap();
                department[QStringLiteral("subTitle")] = name.isNull() ? QStringLiteral("") : name;
                rows[0] = department;
            }
        }
    }

    if (m_profile == Profile::Train) {
        fillLevelRows();
        return;
    }
    cutBack();
    orgArray = QJsonArray();
    if (entries.isEmpty()) {
        if (afterChoice) {
            const bool alert = m_profile != Profile::Flight || m_host->approvalRequired();
            if (alert) {
                const int times = m_profile == Profile::Flight ? 1 : int(m_host->approvalSections().size());
                for (int i = 0; i < times; ++i)
                    ui::showAlertView(NoApprovers, QString());
            }
        }
        return;
    }
    fillDefaultRows(afterChoice);
}

void ApproverLevels::cutBack()
{
    for (int section : m_host->approvalSections()) {
        QVariantList &rows = m_host->approvalRows(section);
        while (rows.size() > 1)
            rows.removeLast();
    }
}

void ApproverLevels::fillDefaultRows(bool afterChoice)
{
    const int highestRow = m_profile == Profile::Flight && !afterChoice ? 4 : 3;
    QVariantList made;
    for (const AP_ORG_NAMEmodel &entry : std::as_const(testArray)) {
        const int level = levelOf(entry);
        if (!isDefault(entry) || level < 1 || level > highestRow)
            continue;
        made.append(QVariantMap{
            {QStringLiteral("subTitle"), entry.ORG_CHECKUSER_NAME},
            {QStringLiteral("title"), levelTitle(level)},
            {QStringLiteral("number"), QString::number(level + 1)},
            {QStringLiteral("ORG_CHECKUSER"), entry.ORG_CHECKUSER},
            {QStringLiteral("ORG_CHECK_NO"), entry.ORG_CHECK_NO},
            {QStringLiteral("ORG_ID"), entry.ORG_ID},
            {QStringLiteral("ORG_ISDEFAULT"), entry.ORG_ISDEFAULT},
            {QStringLiteral("ORG_RUL"), QStringLiteral("")},
        });
        orgArray.append(QJsonObject{
            {QStringLiteral("ORG_CHECK_NO"), QString::number(level)},
            {QStringLiteral("ORG_CHECKUSER"), entry.ORG_CHECKUSER},
            {QStringLiteral("ORG_ID"), entry.ORG_ID},
            {QStringLiteral("ORG_ISDEFAULT"), QStringLiteral("")},
            {QStringLiteral("ORG_RUL"), QStringLiteral("")},
        });
    }
    for (int section : m_host->approvalSections())
        m_host->approvalRows(section).append(made);
}

void ApproverLevels::fillLevelRows()
{
    show_userCheckArr.clear();
    for (int level = 1; level <= max; ++level) {
        std::optional<AP_ORG_NAMEmodel> chosen;
        for (const AP_ORG_NAMEmodel &entry : std::as_const(testArray)) {
            if (levelOf(entry) == level && isDefault(entry)) {
                chosen = entry;
                break;
            }
        }
        show_userCheckArr.append(chosen);
    }
}

// ---------------------------------------------------------------- rows

int ApproverLevels::approverRowCount(int section) const
{
    if (m_profile == Profile::Train)
        return int(show_userCheckArr.size());
    return std::max(0, int(m_host->approvalRows(section).size()) - 1);
}

int ApproverLevels::levelOfRow(int section, int row) const
{
    if (m_profile == Profile::Train)
        return row >= 1 && row <= show_userCheckArr.size() ? row : 0;
    const QVariantList &rows = m_host->approvalRows(section);
    if (row < 1 || row >= rows.size())
        return 0;
    return rows[row].toMap().value(QStringLiteral("ORG_CHECK_NO")).toString().trimmed().toInt();
}

QString ApproverLevels::departmentLabel() const
{
    return m_profile == Profile::Train ? QStringLiteral("         审批部门") : QStringLiteral("审批部门");
}

QString ApproverLevels::rowLabel(int section, int row) const
{
    if (row == 0)
        return departmentLabel();
    if (m_profile == Profile::Train)
        return QStringLiteral("         %1级审批人").arg(row);
    if (m_profile == Profile::Flight)
        return levelTitle(levelOfRow(section, row));
    return m_host->approvalRows(section).value(row).toMap().value(QStringLiteral("title")).toString();
}

QString ApproverLevels::rowDetail(int section, int row) const
{
    if (m_profile == Profile::Train) {
        if (row == 0)
            return m_host->approvalRows(section).value(0).toMap().value(QStringLiteral("subTitle")).toString();
        const auto &chosen = show_userCheckArr.value(row - 1);
        return chosen ? chosen->ORG_CHECKUSER_NAME : QString();
    }
    return m_host->approvalRows(section).value(row).toMap().value(QStringLiteral("subTitle")).toString();
}

void ApproverLevels::openDepartmentPicker(int section)
{
    platform::NavigationController *navigation = m_host->approvalNavigation();
    if (!navigation)
        return;
    auto *picker = new AP_Org_NameTableViewController;
    picker->seleStr_ID = m_host->approvalRows(section).value(0).toMap().value(QStringLiteral("O_ID")).toString();
    QPointer<ApproverLevels> self(this);
    picker->setBlockOrg_Name([self, section](const QVariantMap &department) {
        if (!self)
            return;
        for (int s : self->m_host->approvalSections()) {
            QVariantList &rows = self->m_host->approvalRows(s);
            if (rows.isEmpty())
                continue;
            QVariantMap row = rows[0].toMap();
            row[QStringLiteral("O_ID")] = department.value(QStringLiteral("ORG_ID"));
            rows[0] = row;
        }
        self->HTTPhierarchyPOP(department, section);
    });
    navigation->pushViewController(picker, true);
}

void ApproverLevels::chooseApproverForRow(int section, int row)
{
    const int level = levelOfRow(section, row);
    // The fourth level has no list of its own.
    if (level < 1 || level > allCheckerArray.size() || (m_profile != Profile::Train && level > 3))
        return;
    PopTableView *pop = PopTableView::popView();
    pop->title_1()->setText(QStringLiteral("选择审批人"));
    pop->setDataSource(allCheckerArray.value(level - 1));
    pop->setSeleStr(rowDetail(section, row));
    QPointer<ApproverLevels> self(this);
    pop->popSelectedBlock = [self, section, row, level](const QString &name) {
        if (!self)
            return;
        if (self->m_profile == Profile::Train) {
            for (const AP_ORG_NAMEmodel &entry : std::as_const(self->testArray)) {
                if (entry.ORG_CHECKUSER_NAME == name && entry.ORG_CHECK_NO == QString::number(level)) {
                    if (level - 1 < self->show_userCheckArr.size())
                        self->show_userCheckArr[level - 1] = entry;
                    break;
                }
            }
        } else {
            QVariantList &rows = self->m_host->approvalRows(section);
            if (row < rows.size()) {
                QVariantMap map = rows[row].toMap();
                map[QStringLiteral("subTitle")] = name;
                rows[row] = map;
            }
        }
        self->m_host->reloadApprovalRows();
    };
}

// ---------------------------------------------------------------- submission

ApproverLevels::OrderApprovers ApproverLevels::orgArrayForOrder(bool needsApproval, bool businessTrip)
{
    OrderApprovers result;
    if (!needsApproval) {
        if (m_profile != Profile::Train)
            result.list = QJsonArray{QStringLiteral("")};
        return result;
    }
    if (m_profile == Profile::Train) {
        if (show_userCheckArr.isEmpty()) {
            result.stop = QStringLiteral("当前部门没有审批人,请重新选择");
            return result;
        }
        for (const auto &chosen : std::as_const(show_userCheckArr)) {
            if (!chosen) {
                result.stop = QStringLiteral("请选择审批人");
                return result;
            }
        }
        for (const auto &chosen : std::as_const(show_userCheckArr))
            result.list.append(net::dictionaryFrom(*chosen));
        return result;
    }
    const bool levelOneEmpty = allCheckerArray.isEmpty() || allCheckerArray.first().isEmpty();
    if (levelOneEmpty && (m_profile != Profile::Flight || businessTrip)) {
        if (m_profile == Profile::Flight)
            m_host->revealApprovalSection();
        result.stop = NoApprovers;
        return result;
    }
    orgArray = QJsonArray();
    const QList<int> sections = m_host->approvalSections();
    const int section = sections.isEmpty() ? 0 : sections.first();
    const QVariantList &rows = m_host->approvalRows(section);
    for (int r = 1; r < rows.size(); ++r) {
        const QVariantMap row = rows[r].toMap();
        const QString shown = row.value(QStringLiteral("subTitle")).toString();
        const int level = row.value(QStringLiteral("ORG_CHECK_NO")).toString().trimmed().toInt();
        for (const AP_ORG_NAMEmodel &entry : std::as_const(testArray)) {
            if (entry.ORG_CHECKUSER_NAME != shown || levelOf(entry) != level)
                continue;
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
    if (m_profile == Profile::Flight && orgArray.size() <= 1
        && rows.value(0).toMap().value(QStringLiteral("subTitle")).toString().isEmpty()) {
        result.stop = QStringLiteral("请选择审批部门");
        return result;
    }
    result.list = orgArray;
    return result;
}
