#pragma once

#include "FormRow.h"

#include <QList>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace booking {

// A section of an order form: a run of rows drawn together, and the header
// the page puts above it.
struct FormSection
{
    enum class Header { None, Travellers, Approval };

    Kind kind = Kind::Message; // the kind of its first row
    Header header = Header::None;
    QList<FormRow> rows;
};

// The fill-in state of an order: sections of typed rows, the travellers, and
// the checks that stop the order, in their order. A page makes the sections
// once, draws them, and writes what the user chooses through set(); the
// approver levels write the approval rows. Widget-free.
//
// A traveller section has no rows of its own: its rows are the travellers,
// the dictionaries the service and the traveller pickers exchange.
class OrderForm : public QObject
{
    Q_OBJECT
public:
    // A check of the order: either the row of a kind (required and not filled
    // gives the row's gap), or a rule of the page.
    struct Check
    {
        std::optional<Kind> row;
        std::function<std::optional<Gap>()> rule;

        static Check of(Kind kind) { return Check{kind, {}}; }
        static Check by(std::function<std::optional<Gap>()> rule) { return Check{std::nullopt, std::move(rule)}; }
    };

    explicit OrderForm(QObject *parent = nullptr);

    void setSections(QList<FormSection> sections);
    const QList<FormSection> &sections() const { return m_sections; }
    int sectionCount() const { return int(m_sections.size()); }
    const FormSection *section(int index) const;
    // Rows shown in a section (the travellers in a traveller section).
    int rowCount(int section) const;
    // The row at a place; null for a traveller or out of range.
    const FormRow *rowAt(int section, int row) const;

    // The index of the first section holding a row of the kind, or -1.
    int sectionOf(Kind kind) const;
    // Every section holding a row of the kind, in order.
    QList<int> sectionsOf(Kind kind) const;
    bool has(Kind kind) const { return sectionOf(kind) >= 0; }
    // The row-th row of a kind across the form, in section order.
    const FormRow *row(Kind kind, int row = 0) const;
    QList<FormRow> rows(Kind kind) const;
    // The value of a row, empty when there is none.
    QString value(Kind kind, int row = 0) const;

    // Writes the value of the row-th row of a kind; false when there is none.
    bool set(Kind kind, int row, const QString &value);
    // Writes the value of the row at a place.
    bool setAt(int section, int row, const QString &value);
    // A verdict that arrives later can make a row required or not.
    void setRequired(Kind kind, bool required);
    // The department rows of every approval section.
    void setDepartment(const QString &name, const QString &id);
    void setDepartmentId(const QString &id);
    // The approver rows of every approval section, after its department row.
    void setApprovers(const QList<FormRow> &approvers);
    // Adds a section in the place of its kind among the kinds in the form
    // (before the first section of a later kind); false when one is there.
    bool insertSection(const FormSection &section);
    // Takes out the section of a kind; false when there is none.
    bool removeSection(Kind kind);

    // The travellers.
    const QList<QVariantMap> &travellers() const { return m_travellers; }
    void setTravellers(QList<QVariantMap> travellers);
    void setTraveller(int row, const QVariantMap &traveller);
    void updateTraveller(int row, const QString &key, const QVariant &value);
    void removeTraveller(int row);

    // The checks of the order, in the order they are asked.
    void setChecks(QList<Check> checks) { m_checks = std::move(checks); }
    // The first check the order does not pass: its message and section.
    std::optional<Gap> firstGap() const;
    // The gap of one row, if it is required and not filled.
    static std::optional<Gap> gapOf(const FormRow &row);

signals:
    // Rows of a kind changed (Kind::Traveller for the travellers); after
    // setSections, sectionsChanged instead.
    void changed(booking::Kind kind);
    void sectionsChanged();

private:
    FormRow *find(Kind kind, int row);

    QList<FormSection> m_sections;
    QList<QVariantMap> m_travellers;
    QList<Check> m_checks;
};

} // namespace booking
