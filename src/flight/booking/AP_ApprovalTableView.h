#pragma once

#include "ChoiceListView.h"

// A single-choice list of approvers: the chosen row is marked and its text
// is told by blockApproval. The fill-in page keeps one but opens the approver
// list of its level rows instead.
class AP_ApprovalTableView : public ChoiceListView
{
    Q_OBJECT
public:
    explicit AP_ApprovalTableView(QWidget *parent = nullptr);

    // The marked row, or -1.
    int chosenRow() const { return m_chosen; }
    static qreal rowHeight();

    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return rowHeight(); }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    // A row was chosen, with its text.
    void blockApproval(const QString &approver);

protected:
    bool isChosen(int row) const override { return row == m_chosen; }

private:
    int m_chosen = -1;
};
