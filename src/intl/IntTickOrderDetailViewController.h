/*
 * Declares a table screen that is its own data source and delegate. The caller sets the
 * application number before the view loads, because loading sends the request. The record and the
 * travellers come from the reply, and the plan is derived from them to tell the table what each
 * section is.
 */
#pragma once

#include "Sys_InternationalApply.h"
#include "Sys_International_Passengers.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"
#include "ui/SectionPlan.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace booking {
class FormCells;
}

// 申请单列表详情: one application as the service holds it, read-only; its
// rows open the applicant, a traveller or a free text.
class IntTickOrderDetailViewController : public NoNavViewController,
                                         public platform::TableViewDataSource,
                                         public platform::TableViewDelegate
{
    Q_OBJECT
public:
    // The kind of a section, not its number: Traveller can occur many times or not at all, which
    // shifts the kinds after it.
    enum class Section { Header, Applicant, Traveller, Itinerary, Other };

    explicit IntTickOrderDetailViewController(QObject *parent = nullptr);

    // Read when the request is sent; a later change has no effect until readOrderDetailData runs
    // again.
    QString IntTickOrderNumStr;
    const std::optional<Sys_InternationalApply> &applyModel() const { return m_apply; }
    const QList<Sys_International_Passengers> &passengersArr() const { return m_passengers; }
    QPointer<platform::TableView> approvalDetailsTabelView;
    const ui::SectionPlan<Section> &plan() const { return m_plan; }

    void readOrderDetailData();

    int numberOfSections(platform::TableView *) override { return m_plan.count(); }
    // With one row per section, the section number alone identifies a row.
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int) override { return 0.1; }
    QWidget *viewForHeaderInSection(platform::TableView *, int section) override;
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Must run after each change of m_passengers and before the table reloads.
    void makePlan();

    // Empty until a successful reply brings an application, which is how the header tells blank
    // from filled.
    std::optional<Sys_InternationalApply> m_apply;
    QList<Sys_International_Passengers> m_passengers;
    ui::SectionPlan<Section> m_plan;
    booking::FormCells *m_cells;
};
