#pragma once

#include "platform/IndexPath.h"

#include <QString>

class AP_FillInTheOrderTableViewController;
class QWidget;
namespace platform {
class TableView;
class TableViewCell;
} // namespace platform

// How the fill-in page's table draws its section list: one cell kind per
// section kind, the row, header and footer heights and the section headers.
// The texts come from the page's set-up state; taps and typing go to its actions.
class FillInRows
{
public:
    explicit FillInRows(AP_FillInTheOrderTableViewController *page);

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
    platform::TableViewCell *contactCell(platform::TableView *tableView, const platform::IndexPath &indexPath);
    platform::TableViewCell *authorisationCell(platform::TableView *tableView);
    platform::TableViewCell *valueCell(platform::TableView *tableView, const QString &identifier);
    bool keyCustomerRows() const;

    AP_FillInTheOrderTableViewController *m_page;
};
