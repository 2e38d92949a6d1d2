#pragma once

#include "platform/IndexPath.h"

#include <QString>

class ApproverLevels;
class FillInActions;
class FillInSetup;
class QWidget;
namespace platform {
class TableView;
class TableViewCell;
} // namespace platform

// How the fill-in page's table draws its order form: one cell kind per row
// kind, the row, header and footer heights and the section headers. The texts
// come from the form and the set-up state; taps and typing go to the actions.
class FillInRows
{
public:
    FillInRows(FillInSetup *setup, ApproverLevels *levels, FillInActions *actions);

    platform::TableViewCell *cell(platform::TableView *tableView, const platform::IndexPath &indexPath);
    qreal rowHeight(const platform::IndexPath &indexPath) const;
    qreal headerHeight(int section) const;
    qreal footerHeight(int section) const;
    QWidget *headerView(int section) const;

    // The outbound and return flights as the traveller rows name them: airline and flight number.
    QString goString() const;
    QString toString() const;
    // The title of an insurance button: "%@  %@份X30元▼".
    static QString insuranceTitle(const QString &flight, const QString &copies);
    // A reason as shown: without a trailing "/其它".
    static QString shownReason(const QString &reason);

private:
    platform::TableViewCell *legCell(platform::TableView *tableView, int row);
    platform::TableViewCell *travellerCell(platform::TableView *tableView, int row);
    platform::TableViewCell *contactCell(platform::TableView *tableView);
    platform::TableViewCell *authorisationCell(platform::TableView *tableView);
    platform::TableViewCell *valueCell(platform::TableView *tableView, const QString &identifier);
    bool keyCustomerRows() const;

    FillInSetup *m_setup;
    ApproverLevels *m_levels;
    FillInActions *m_actions;
};
