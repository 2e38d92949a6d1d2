/*
 * Keeps the sections, travellers and checks of an order and reports changes by signal. Rows are
 * reached in two ways: by place (section and row index), as a table asks, or by kind, counted
 * across the sections in order. Writers change the data first and emit afterwards, so a slot reads
 * the new state. Before an order goes out, firstGap runs the checks against that state.
 */
#include "OrderForm.h"

namespace booking {

OrderForm::OrderForm(QObject *parent)
    : QObject(parent)
{
}

void OrderForm::setSections(QList<FormSection> sections)
{
    m_sections = std::move(sections);
    emit sectionsChanged();
}

// The pointer leads into the list itself, so use it at once: replacing, inserting or removing
// sections can leave it dangling.
const FormSection *OrderForm::section(int index) const
{
    return index >= 0 && index < m_sections.size() ? &m_sections[index] : nullptr;
}

int OrderForm::rowCount(int index) const
{
    const FormSection *s = section(index);
    if (!s)
        return 0;
    return s->kind == Kind::Traveller ? int(m_travellers.size()) : int(s->rows.size());
}

const FormRow *OrderForm::rowAt(int index, int row) const
{
    const FormSection *s = section(index);
    return s && row >= 0 && row < s->rows.size() ? &s->rows[row] : nullptr;
}

int OrderForm::sectionOf(Kind kind) const
{
    for (int i = 0; i < m_sections.size(); ++i) {
        // The section's own kind counts too, which is how a traveller section without rows is
        // found.
        if (m_sections[i].kind == kind)
            return i;
        for (const FormRow &r : m_sections[i].rows)
            if (r.kind == kind)
                return i;
    }
    return -1;
}

QList<int> OrderForm::sectionsOf(Kind kind) const
{
    QList<int> out;
    for (int i = 0; i < m_sections.size(); ++i) {
        bool holds = m_sections[i].kind == kind;
        for (const FormRow &r : m_sections[i].rows)
            holds = holds || r.kind == kind;
        if (holds)
            out << i;
    }
    return out;
}

FormRow *OrderForm::find(Kind kind, int row)
{
    int seen = 0;
    for (FormSection &s : m_sections)
        for (FormRow &r : s.rows)
            if (r.kind == kind && seen++ == row)
                return &r;
    return nullptr;
}

const FormRow *OrderForm::row(Kind kind, int row) const
{
    // Shares the search with the writers. find() alters no row, though its non-const walk may
    // detach the list from a shared copy.
    return const_cast<OrderForm *>(this)->find(kind, row);
}

QList<FormRow> OrderForm::rows(Kind kind) const
{
    QList<FormRow> out;
    for (const FormSection &s : m_sections)
        for (const FormRow &r : s.rows)
            if (r.kind == kind)
                out << r;
    return out;
}

QString OrderForm::value(Kind kind, int row) const
{
    const FormRow *r = this->row(kind, row);
    return r ? r->value : QString();
}

// The signal goes out even for an equal value, so a slot that answers by setting the same kind
// again would recurse.
bool OrderForm::set(Kind kind, int row, const QString &value)
{
    FormRow *r = find(kind, row);
    if (!r)
        return false;
    r->value = value;
    emit changed(kind);
    return true;
}

bool OrderForm::setAt(int index, int row, const QString &value)
{
    if (index < 0 || index >= m_sections.size() || row < 0 || row >= m_sections[index].rows.size())
        return false;
    FormRow &r = m_sections[index].rows[row];
    r.value = value;
    emit changed(r.kind);
    return true;
}

// Emits nothing; the new flag takes effect the next time a gap is asked for.
void OrderForm::setRequired(Kind kind, bool required)
{
    for (FormSection &s : m_sections)
        for (FormRow &r : s.rows)
            if (r.kind == kind)
                r.required = required;
}

void OrderForm::setDepartment(const QString &name, const QString &id)
{
    for (FormSection &s : m_sections)
        for (FormRow &r : s.rows)
            if (r.kind == Kind::Department) {
                r.value = name;
                r.id = id;
            }
    emit changed(Kind::Department);
}

// Leaves the department's name as it is and emits no signal.
void OrderForm::setDepartmentId(const QString &id)
{
    for (FormSection &s : m_sections)
        for (FormRow &r : s.rows)
            if (r.kind == Kind::Department)
                r.id = id;
}

// A section counts as an approval section if it holds a department row. Old approvers go before
// the new ones are added, so a repeated call replaces them: a department with two approvers, given
// one, ends with the department and that one. An empty list leaves no approver.
void OrderForm::setApprovers(const QList<FormRow> &approvers)
{
    for (FormSection &s : m_sections) {
        bool approval = false;
        for (const FormRow &r : s.rows)
            approval = approval || r.kind == Kind::Department;
        if (!approval)
            continue;
        s.rows.removeIf([](const FormRow &r) { return r.kind == Kind::Approver; });
        s.rows.append(approvers);
    }
    emit changed(Kind::Approver);
}

bool OrderForm::insertSection(const FormSection &section)
{
    // has() also looks inside sections, so a row of this kind in another section blocks the
    // insertion as well.
    if (has(section.kind))
        return false;
    qsizetype at = m_sections.size();
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        // The enum's order decides. With Traveller, Contact and Payment present, CostCentre goes
        // to index 2, before Payment; with no later kind it goes last.
        if (int(m_sections[i].kind) > int(section.kind)) {
            at = i;
            break;
        }
    }
    m_sections.insert(at, section);
    emit sectionsChanged();
    return true;
}

// Compares the section's own kind alone, unlike has(): a row of the kind inside another section
// stays, and the result is false.
bool OrderForm::removeSection(Kind kind)
{
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].kind == kind) {
            m_sections.removeAt(i);
            emit sectionsChanged();
            return true;
        }
    }
    return false;
}

void OrderForm::setTravellers(QList<QVariantMap> travellers)
{
    m_travellers = std::move(travellers);
    emit changed(Kind::Traveller);
}

void OrderForm::setTraveller(int row, const QVariantMap &traveller)
{
    if (row < 0 || row >= m_travellers.size())
        return;
    m_travellers[row] = traveller;
    emit changed(Kind::Traveller);
}

// Adds the key or overwrites its value, keeping the traveller's other entries. A row out of range
// is ignored without a signal.
void OrderForm::updateTraveller(int row, const QString &key, const QVariant &value)
{
    if (row < 0 || row >= m_travellers.size())
        return;
    m_travellers[row].insert(key, value);
    emit changed(Kind::Traveller);
}

void OrderForm::removeTraveller(int row)
{
    if (row < 0 || row >= m_travellers.size())
        return;
    // Later travellers move up by one, so row numbers taken earlier no longer fit.
    m_travellers.removeAt(row);
    emit changed(Kind::Traveller);
}

std::optional<Gap> OrderForm::gapOf(const FormRow &row)
{
    // A value that is not empty can still be a gap, when the row's accepts test refuses it.
    if (row.required && !row.isFilled())
        return row.gap;
    return std::nullopt;
}

// Stops at the first failure, so later rules are not called. A kind with no rows in the form
// passes, as does a check with neither kind nor rule.
std::optional<Gap> OrderForm::firstGap() const
{
    for (const Check &check : m_checks) {
        if (check.row) {
            for (const FormRow &r : rows(*check.row))
                if (std::optional<Gap> gap = gapOf(r))
                    return gap;
        } else if (check.rule) {
            if (std::optional<Gap> gap = check.rule())
                return gap;
        }
    }
    return std::nullopt;
}

} // namespace booking
